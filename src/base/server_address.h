#pragma once

#include <QString>

// A server as people write or paste it: "host", "host:2121", "[::1]:2121",
// "ftp://user:password@host:2121/web/", "https://host/dav", with blanks around and %20 and the like
// inside.
struct ServerAddress {
    enum class Fault {
        None,
        Host,      // none, or one that cannot be: with a blank in it, or a name of the local mode
        Port,      // no number from 1 to 65535
        Protocol,  // one that no pictures can be sent by
    };

    QString Protocol = {};  // as the setting names it; empty: the address does not say
    QString Host = {};      // a name, or an address without brackets
    int Port = 0;           // 0: not given, as what follows is empty then
    QString User = {};
    QString Password = {};
    QString Path = {};  // from the folder that the login starts in; with a slash in front where the
                        // address says "//" or "/%2F"
    Fault Is = Fault::None;  // nothing else counts when there is one

    [[nodiscard]] static ServerAddress Of(const QString& text);

    // Whether what the address says of the protocol can go together with that of the setting.
    // Neither an encrypted one nor a plain one gives way silently.
    [[nodiscard]] bool Fits(const QString& setting) const;
    // What the setting for the server is with that protocol: the host, or for those of the web an
    // address without a path, whose scheme says whether it is encrypted.
    [[nodiscard]] QString ServerFor(const QString& setting) const;
};
