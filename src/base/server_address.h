#pragma once

#include <QString>

// A server as people write or paste it: "host", "host:2121", "[::1]:2121",
// "ftp://user:password@host:2121/web/", with blanks around and %20 and the like inside.
struct ServerAddress {
    enum class Fault {
        None,
        Host,      // none, or one that cannot be: with a blank in it, or a name of the local mode
        Port,      // no number from 1 to 65535
        Protocol,  // not ftp://
    };

    QString Host;  // a name, or an address without brackets
    int Port = 0;  // 0: not given, as what follows is empty then
    QString User = {};
    QString Password = {};
    QString Path = {};  // from the folder that the login starts in; with a slash in front where the
                        // address says "//" or "/%2F"
    Fault Is = Fault::None;  // nothing else counts when there is one

    [[nodiscard]] static ServerAddress Of(const QString& text);
};
