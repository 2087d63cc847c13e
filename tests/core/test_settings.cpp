#include "base/status_hub.h"
#include "core/main_state.h"
#include "core/program.h"
#include "core/settings/load_settings.h"
#include "core/settings/settings_check.h"
#include "net/page_control.h"
#include "support/answering_boxes.h"
#include "support/data_rows.h"
#include "support/file_bytes.h"
#include "support/recording_display.h"
#include "support/test_clock.h"
#include "support/test_platform.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QStringEncoder>
#include <QTemporaryDir>

using Written = QMap<QString, QString>;  // "Section/Key" and value

class TestSettings : public QObject {
    Q_OBJECT

  private slots:
    void ReadsNumbers_data() {
        // A key with its value, what it counts as, and what the status says of it.
        Rows<QString, double, QString>({{"Port=8021x", 8021, ""},
                                        {"Port=65536", 21, ""},
                                        {"lastpictureanz=0", 1, ""},
                                        {"FileMode=0640", 640, ""},
                                        {"FileMode=rw-r--r--", 644, ""},
                                        {"Framerate=0", 60'000, ""},
                                        {"Framerate=90000", 30'000, ""},
                                        {"Uptime=99999999999999", 32'767, ""},
                                        {"Overlay=6", 5, ""},
                                        {"Position=7", 0, "there is no position 7"},
                                        {"Size=8.25", 8.25, ""},
                                        {"Size=1001", 0, "no font has size 1001"},
                                        {"Color=255", 0xff0000, ""},
                                        {"Color=16777216", 0xffffff, "Color 16777216 is no colour"},
                                        {"Date=5", 0, "there is no date format 5"},
                                        {"DataFrom=any", 1, ""},
                                        {"DataFrom=1", 0, ""},
                                        {"Delete=-1", 1, ""},
                                        {"PictureEff=true", 1, ""}});
    }
    void ReadsNumbers() {
        const auto [written, number, fault] = Row<QString, double, QString>();
        const QString key = written.section(u'=', 0, 0);
        const Settings s = Load({{"Einstellungen/" + key, written.section(u'=', 1)}});
        const QVariantMap numbers = {{"Port", s.Port},
                                     {"lastpictureanz", s.lastpictureanz},
                                     {"FileMode", s.FileMode.toInt()},
                                     {"Framerate", s.Framerate},
                                     {"Uptime", s.Uptime},
                                     {"Overlay", int(s.Overlay)},
                                     {"Position", int(s.Position)},
                                     {"Size", s.Size},
                                     {"Color", s.Color.rgb() & 0xffffff},
                                     {"Date", int(s.Date)},
                                     {"DataFrom", s.DataFromAnywhere},
                                     {"Delete", s.Delete},
                                     {"PictureEff", s.PictureEff}};
        QCOMPARE(numbers.value(key, -1).toDouble(), number);
        QCOMPARE(s.Faults.value(key), fault);
        QCOMPARE(s.Faults.size(), fault.isEmpty() ? 0 : 1);
    }

    void Folders_data() {
        const Rows<QString, QString, bool> row;
        const QString path = folder.path();
        row("empty", "", "", false);
        row("full", path + "/none", path + "/none/", false);
        row("relative", "a\\b", path + "/a/b/", true);
        row("drive of the other system", "Q:\\pics", "Q:/pics/", false);
        row("root of the other system", "/none/pics", "/none/pics/", false);
    }
    void Folders() {
        const auto [written, path, created] = Row<QString, QString, bool>();
        const QString full = Native(path);
        QCOMPARE(Load({{"Einstellungen/ArchivePath", written}}).ArchivePath, full);
        QCOMPARE(!full.isEmpty() && QFileInfo(full).isDir(), created);
        // Pictures are made all the same where the working folder is not there.
        QCOMPARE(Load({{"Einstellungen/Path", written}}).WorkPath,
                 created ? full : Native(folder.path() + "/work/"));
        // Of a server's folders nothing is known here, and without a server there is none.
        const auto verzeichnis = [&](const QString& server) {
            return Load({{"Einstellungen/Server", server}, {"Einstellungen/Verzeichnis", written}})
                .Verzeichnis;
        };
        QCOMPARE(verzeichnis("local"), full);
        QCOMPARE(verzeichnis("LOCAL"), written);
        QCOMPARE(verzeichnis(""), QString());
    }

    void ListsEndAtTheFirstEmptyOne() {
        Written written = {
            {"Cameras/Cam0", "a|1"}, {"Cameras/Cam1", "b|2"}, {"Cameras/Cam3", "d|4"}};
        QCOMPARE(Load(written).Cameras, (QStringList{"a|1", "b|2"}));
        written = {{"Picture/0Pic", "a.png"}, {"Picture/2Pic", "c.png"}, {"Picture/UB", "-4"}};
        QCOMPARE(Load(written).PictureList, QStringList("a.png"));
        QCOMPARE(Load(written).PictureUB, 0);
        const SettingSource endless = [](const QString& section, const QString&) {
            return section == "Cameras" ? QString("x|y") : QString();
        };
        QCOMPARE(LoadSettings(folder.path(), endless).Cameras.size(), 100);
    }

    void TakesAddressesApart_data() {
        // What is written, user and folder of their own keys, and what counts.
        const auto row = [rows = Rows<QString, QString, QString, QString>()](
                             const QString& server, const QString& counts, const QString& own = {},
                             const QString& way = {}) {
            rows(qPrintable(way + u' ' + server), server, own, way, counts);
        };
        row("ftp.a.org", "ftp.a.org 2100   ");
        row(" FTP://ftp.a.org:2121/web/cam/ ", "ftp.a.org 2121   web/cam");
        row("ftp://me%40b:p%3A%2f@a.org/a%20b", "a.org 2100 me@b p:/ a b");
        row("ftp://me@b:50%@a.org//srv", "a.org 2100 me@b 50% /srv");
        row("ftp://me:pw@a.org/web", "a.org 2100 own pw own", "own");
        row("[::1]:21", "::1 21   ");
        row("fe80::1%eth0", "fe80::1%eth0 2100   ");
        row("local", "local 2100   ");
        row("sftp://me@a.org", "sftp a.org 2100 me  ");
        row("ftps://a.org:990", "ftpsi a.org 990   ");
        row("ftp://a.org", "ftps a.org 2100   ", {}, "ftps");
        row("https://a.org:8443/dav", "https https://a.org:8443 8443   dav");
        row("http://[::1]:9000", "s3 http://[::1]:9000 9000   ", {}, "s3");
        // Neither way gives way silently to the other.
        row("ftps://a.org", "ftps://a.org 2100   ", {}, "ftp");
        row("http://a.org", "https http://a.org 2100   ", {}, "https");
        const QStringList bad{"ftp://", "a.org:99999", "a b", "[::1", "gopher://a", "ftp://local"};
        for (const QString& server : bad) row(server, server + " 2100   ");
    }
    void TakesAddressesApart() {
        const auto [server, own, way, counts] = Row<QString, QString, QString, QString>();
        const Settings s = Load({{"Einstellungen/Server", server},
                                 {"Einstellungen/Port", "2100"},
                                 {"Einstellungen/Protocol", way},
                                 {"Einstellungen/User", own},
                                 {"Einstellungen/Verzeichnis", own}});
        QStringList parts{s.Server, QString::number(s.Port), s.User, s.PW, s.Verzeichnis};
        if (!s.Protocol.isEmpty() && s.Protocol != u"ftp") parts.prepend(s.Protocol);
        QCOMPARE(parts.join(u' '), counts);
    }

    void EntriesCountInPlaceOfTheFile() {
        const QString file = folder.filePath("ftpOptions.ini");
        QVERIFY(WriteBytes(file, "[Einstellungen]\nUser=file\nPW=file\n[Picture]\n0Pic=file\n"));
        const Settings settings = LoadSettings(file, {{"Einstellungen", "PW", "first"},
                                                      {"Einstellungen", "PW", "last"},
                                                      {"Picture", "0Pic", ""}});
        QCOMPARE(settings.User + ' ' + settings.PW, "file last");
        QVERIFY(settings.PictureList.isEmpty());
    }

    void FaultsAreFound_data() {
        const Rows<QByteArray, QString> row;  // a file; what, line, key, what counts and the range
        const QByteArray begin = "; a comment\r\n[einstellungen]\r\n";
        row("nothing", begin + "Server=a\r\nport = 22\r\nText=\n[Cameras]\nCam12=x|y\n", "");
        row("no setting", begin + "rubbish\n", "NoSetting 3");
        row("before the first section", "Server=a\n", "NoSetting 1 Server");
        row("unknown", begin + "\nFrame=PW\n[Foo]\nBar=1\n", "UnknownKey 4 Frame|UnknownSection 5");
        row("numbers of a list", begin + "[Text]\nLin0=a\nLin=b\n[Cameras]\nCam01=c\n",
            "UnknownKey 5 Lin|UnknownKey 7 Cam01");
        row("twice", begin + "PW=a\npw=b\n[EINSTELLUNGEN]\nX=1\n",
            "RepeatedKey 4 pw|RepeatedSection 5");
        row("too long", begin + "PW=" + QByteArray(256, 'x'), "TooLong 3 PW");
        row("no number", begin + "Port=x21\nSize=1e2\nDelete=yes\nFontIndex=a",
            "NotANumber 3 Port 21 1 … 65535|NotANumber 4 Size 1 0 … 1000|NotANumber 5 Delete 0|"
            "NotANumber 6 FontIndex");
        row("range", begin + "Port=0\nFramerate=90000\nUptime=-1\nQuali=1.5\nAutostart=2\n",
            "OutOfRange 3 Port 21 1 … 65535|OutOfRange 4 Framerate 30000 1 … 60000|"
            "OutOfRange 5 Uptime 0 0 … 32767|OutOfRange 6 Quali 1 0 … 2|OutOfRange 7 Autostart 0");
        row("pattern", begin + "FileMode=rwx\n", "NotAllowed 3 FileMode 644");
    }
    void FaultsAreFound() {
        const auto [file, expected] = Row<QByteArray, QString>();
        QStringList found;
        for (const SettingFinding& each : CheckSettings(file)) {
            QStringList parts{QVariant::fromValue(each.Is).toString(), QString::number(each.Line),
                              each.Key, each.Counts, each.Range};
            parts.removeAll(QString());
            found << parts.join(u' ');
            QVERIFY(!each.Written.contains("PW"));
        }
        QCOMPARE(found.join(u'|'), expected);
    }

    void DamagedFilesLoseNothing_data() {
        // The file; which server counts, none: nothing is set up; what is said, and what of it.
        const Rows<QByteArray, QString, QString> row;
        const QByteArray rest = "Verzeichnis=public\nAutostart=1\nFramerate=200\n";
        const QByteArray whole = "[Einstellungen]\nServer=local\n" + rest;
        const QString text = QString::fromLatin1(whole);
        const auto utf16 = [&](QStringConverter::Encoding as, bool mark) {
            const auto flag = mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag{};
            return QByteArray(QStringEncoder(as, flag)(text));
        };
        const QByteArray zeros(300, '\0');
        QByteArray mixed = whole;
        mixed.replace("local\n", "local\r\n");
        const QString doubtful = "in line %1;";
        row("whole", whole, "local", "");
        row("empty", "", "", "");
        row("cut off in a key", whole + "Upti", "local", doubtful.arg(6));
        row("cut off in the section", "[Einst", "", doubtful.arg(1));
        row("zeroed", zeros, "", doubtful.arg(1));
        row("zeroed end", whole + zeros, "local", doubtful.arg(6));
        row("zeros in a line", "[Einstellungen]\nSer" + zeros + "\n" + rest, "", doubtful.arg(2));
        row("a picture", "\xff\xd8\xff\xe0" + zeros + "\xff=\n[\xfe\r" + rest, "", doubtful.arg(1));
        row("huge line", whole + "User=" + QByteArray(500'000, 'x'), "local", doubtful.arg(6));
        row("too large", whole + QByteArray(1024 * 1024, ';'), "", "more than a megabyte");
        row("UTF-8 mark", "\xef\xbb\xbf" + whole, "local", "");
        row("UTF-16", utf16(QStringConverter::Utf16LE, true), "local", "");
        row("UTF-16, the other way round", utf16(QStringConverter::Utf16BE, true), "local", "");
        row("UTF-16 without a mark", utf16(QStringConverter::Utf16LE, false), "", doubtful.arg(1));
        row("Windows-1252", whole + "User=\xfc\x80\n", "local", "");
        row("section twice", whole + "[einstellungen]\nServer=x\n", "local", doubtful.arg(6));
        row("key twice", whole + "Server=x\n", "local", doubtful.arg(6));
        row("no section", "Server=local\n" + rest, "", doubtful.arg(1));
        row("section not closed", "[Einstellungen\nServer=local\n" + rest, "", doubtful.arg(1));
        row("only carriage returns", QByteArray(whole).replace('\n', '\r'), "local", "");
        row("line ends mixed", mixed + "User=a\r\rText=b", "local", "");
        row("out of range", whole + "Port=70000\n", "local", doubtful.arg(6));
        row("no number", whole + "Port=ftp\n", "local", doubtful.arg(6));
        row("a folder", "", "", "no file");
        row("read-only", whole, "local", "");
    }
    void DamagedFilesLoseNothing() {
        const auto [bytes, server, remark] = Row<QByteArray, QString, QString>();
        const QByteArray tag(QTest::currentDataTag());
        const QTemporaryDir program;
        const QString file = program.filePath("ftpOptions.ini");
        QVERIFY(tag == "a folder" ? QDir().mkdir(file) : WriteBytes(file, bytes));
        if (tag == "read-only") QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));

        TestClock time;
        const TestPlatform system;
        AnsweringBoxes boxes;
        PageControl page;
        Program started({time, system.Services, boxes, page, program.path(), {}});
        RecordingDisplay display;
        started.Display.Add(display);
        started.Load(false);
        QCOMPARE(started.State.Values.Server, server);
        const QString said = display.Statuses.join(u'\n');
        QVERIFY2(said.contains(remark) && said.contains("Settings: ") == !remark.isEmpty(),
                 qPrintable(said));

        // Root writes everywhere.
        const bool writes =
            remark.startsWith("in line") || (remark.isEmpty() && QFileInfo(file).isWritable());
        QCOMPARE(started.ChangeSettings({{"Einstellungen", "Framerate", "77"}}), writes);
        QByteArray after = ReadBytes(file);
        if (!writes) QVERIFY(after == bytes);
        if (writes) QCOMPARE(started.State.Values.Framerate, 77);
        for (const QByteArray& line : bytes.split('\n'))
            QVERIFY(line.contains("Framerate") || line.contains(QByteArray("F\0r", 3)) ||
                    after.contains(line));
    }

    void ExampleWorks() {
        const QTemporaryDir program;
        const QString copy = program.filePath("ftpOptions.ini");
        QVERIFY(QFile::copy(QStringLiteral(STILLPOST_DOCS "/ftpOptions.example.ini"), copy));
        QVERIFY(CheckSettings(ReadBytes(copy)).isEmpty());
        const Settings settings = LoadSettings(copy);
        QVERIFY(settings.LocalMode());
        QCOMPARE(settings.Verzeichnis, Native(program.path() + "/public/"));
        QVERIFY(QFileInfo(settings.Verzeichnis).isDir());
        QCOMPARE(settings.Cameras.value(0).section(u'|', 0, 0), settings.Treiber);
    }

    void EveryKeyIsExplained() {
        const QString document = QString::fromUtf8(ReadBytes(STILLPOST_DOCS "/settings.md"));
        const QString example =
            QString::fromUtf8(ReadBytes(STILLPOST_DOCS "/ftpOptions.example.ini"));
        for (const SettingRow& row : SettingTable()) {
            QVERIFY2(document.contains("| `" + row.Key + "` |"), qPrintable(row.Key));
            const QString first = QString(row.Key).replace(u'#', u'0') + u'=';
            QVERIFY2(example.contains(u'\n' + first) || example.contains("\n;" + first),
                     qPrintable(first));
        }
    }

  private:
    // As the system writes it.
    static QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

    [[nodiscard]] Settings Load(const Written& written) const {
        return LoadSettings(folder.path(), [&](const QString& section, const QString& key) {
            return written.value(section + u'/' + key);
        });
    }

    QTemporaryDir folder;
};

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
