#include "core/another_camera.h"
#include "core/log/run_log.h"
#include "core/report/report_gathering.h"
#include "core/report/report_parts.h"
#include "core/report/report_secrets.h"
#include "core/settings/setting_table.h"
#include "support/cycle_fixture.h"
#include "support/data_rows.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QFileInfo>
#include <QSemaphore>

class TestLog : public QObject {
    Q_OBJECT

  private slots:
    void WhatHappensAgainAndAgainIsCounted() {
        LogFlow flow;
        QStringList lines;
        constexpr qint64 hour = 3'600'000;
        qint64 now = 0;
        for (; now <= hour; now += 100)
            lines << flow.Take(now % 200 == 0 ? "lost since 10:" + QString::number(now) : "there",
                               now);
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines.last(), "lost since 10:3600000 (17997 times more before)");
        // None of them is like another one.
        lines.clear();
        for (int i = 0; i < 2 * 36'000; ++i) {
            QString text;
            for (int left = i; left > 0; left /= 26) text += QChar(u'a' + left % 26);
            lines << flow.Take(text, now += 100);
        }
        QVERIFY(lines.size() > 400 && lines.size() < 600);
    }

    void NoLineTellsAPassword_data() {
        Rows<QString, QString>({{"a\r\nb\x1b[31m\tc", "a b [31m c"},
                                {"530 me: geheim is wrong", "530 me: *** is wrong"},
                                {"rtsp://me:a@b@host/x and y", "rtsp://***@host/x and y"},
                                {QString(2000, u'x'), QString(500, u'x') + u'…'}});
    }
    void NoLineTellsAPassword() {
        const auto [text, line] = Row<QString, QString>();
        QCOMPARE(LogText(text, {"geheim", ""}), line);
    }

    void ThreeFilesOfAMegabyte() {
        const QTemporaryDir folder;
        LogFile log(folder.path());
        for (int i = 0; i < 45'000; ++i) log.Write(QString::number(i).rightJustified(99, u'.'));
        const QDir::Filters files = QDir::Files;
        for (const QFileInfo& each : QDir(folder.path()).entryInfoList(files))
            QVERIFY(each.size() <= 1'000'000);
        QCOMPARE(QDir(folder.path()).entryList(files).size(), 3);
        const QStringList last = LogFile::Last(folder.path(), 12'000);
        QCOMPARE(last.size(), 12'000);
        QVERIFY(last.first().endsWith(".33000") && last.last().endsWith(".44999"));
    }

    void WhatCannotBeWrittenIsCounted() {
        const QTemporaryDir folder;
        LogFile log(folder.path());
        // Nothing can be written in the place of a folder.
        QVERIFY(QDir(folder.path()).mkdir("stillpost.log"));
        log.Write("a");
        log.Write("b");
        QVERIFY(QDir(folder.path()).rmdir("stillpost.log"));
        log.Write("c");
        log.Write("d");
        QCOMPARE(LogFile::Last(folder.path(), 9),
                 QStringList({"(2 lines could not be written)", "c", "d"}));
    }

    void TellsOfARun() {
        CycleFixture cycle;
        QStringList journal;
        const RunLog log({cycle.Time, cycle.Run, cycle.State, cycle.Folder.path(),
                          [&](const QString& line) { journal << line; }});
        QVERIFY(cycle.Begin() && cycle.RunUntilPublished(3));
        cycle.Camera.Plugged = false;
        cycle.Time.Advance(600'000);
        cycle.Camera.Plugged = true;
        QVERIFY(cycle.RunUntilPublished(20));
        cycle.Cycle.Pause();
        cycle.Cycle.Stop();
        QCOMPARE(journal.join(u'|'),
                 "publishing to 127.0.0.1, every 1 s|connected to 127.0.0.1|"
                 "not publishing: Pulled out|"
                 "publishing to 127.0.0.1, every 1 s after 10 min without|paused|stopped");
        const QStringList written = LogFile::Last(cycle.Folder.path(), 100);
        QCOMPARE(written.size(), journal.size());
        QVERIFY(written.last().contains(
            QRegularExpression("^2026-03-04T10:\\d\\d:\\d\\d([+-]\\d\\d:\\d\\d|Z) stopped$")));
        cycle.State.Values.LogFile = false;
        cycle.Cycle.Start();
        QCOMPARE(LogFile::Last(cycle.Folder.path(), 100), written);
    }

    void WhatDoesNotAnswerIsLeftOutByName() {
        TestClock time;
        ReportGathering report(time);
        QList<ReportSection> sections;
        connect(&report, &ReportGathering::Done, this,
                [&](const auto& found) { sections = found; });
        // Its thread still takes from it when this has returned.
        const auto hanging = std::make_shared<QSemaphore>();
        const auto part = [](const QString& name) {
            return ReportPart{name, [name] { return ReportAnswer{{"of " + name}}; }};
        };
        const ReportPart lost{"lost", [hanging] {
                                  hanging->acquire();
                                  return ReportAnswer{{"late"}};
                              }};
        const QList<ReportPart> drives{part("here"), lost, part("there")};
        report.Begin({{"drives", [drives] { return ReportAnswer{{}, drives}; }}, part("sound")});
        QTRY_COMPARE(report.Open(), 1);
        time.Advance(ReportGathering::LimitMilliseconds - 1);
        QVERIFY(sections.isEmpty());
        time.Advance(1);
        const QList<ReportSection> expected{{"drives", {"of here", "of there"}, {"lost"}},
                                            {"sound", {"of sound"}, {}}};
        QVERIFY(sections == expected);
        hanging->release();
    }

    void AReportAsksNoCamerasThatAreGone() {
        auto platform = std::make_unique<TestPlatform>();
        const std::weak_ptr<CaptureDevices> cameras = platform->Services.Cameras;
        const Texts words(Texts::Language::English);
        const auto parts = ReportParts({platform->Services, words, "."});
        // What hangs is still being asked when the program has ended.
        platform.reset();
        QVERIFY(!cameras.expired());
    }

    void NoReportTellsASecret() {
        QByteArray file = "GEHEIM\n";
        int number = 0;
        const auto mark = [&number] { return "GEHEIM" + QByteArray::number(++number) + "x"; };
        QString section;
        for (const SettingRow& row : SettingTable()) {
            if (section != row.Section) file += "[" + row.Section.toUtf8() + "]\n";
            section = row.Section;
            file += QString(row.Key).replace(u'#', u'0').toUtf8() + "=";
            file += row.Secret ? mark()
                               : "a|rtsp://me:" + mark() + "@" + mark() +
                                     "/ b@host/c?q=1&pwd=" + mark() + "&a=" + mark();
            file += "\n" + mark() + "=" + mark() + "\n;" + mark() + "\n";
        }
        file += "[Einstellungen]\nserver=me:" + mark() + "@host\npw=" + mark() + "\n" + "[" +
                mark() + "]\nPW=" + mark() + "\nPW2=" + mark() + "\n" + mark();
        const QString settings = ReportSecrets::SettingsOf(file).join(u'\n');
        QVERIFY2(!settings.contains("GEHEIM"), qPrintable(settings));
        QVERIFY(settings.contains("\nUser=***\nPW=***\nPort=a|rtsp://***@host/c?***\n"));
        QVERIFY(settings.contains("Cam0=a|rtsp://***@host/c?***"));
    }

    void NoLogLineOfAReportTellsASecret_data() {
        Rows<QString, QString>({{"530 ab: geheim is wrong", "530 ab: *** is wrong"},
                                {"not a b; 1 picture", "not ***; 1 picture"},
                                {"rtsp://x:%7Cpw2@host lost", "rtsp://***@host lost"},
                                {"|pw2 %7Cpw2 p/w@3", "*** *** ***"},
                                {"http://h/a?b=c d", "http://h/a?*** d"},
                                {"token t0ken, size 64x48", "token ***, size 64x48"}});
    }
    void NoLogLineOfAReportTellsASecret() {
        const auto [line, clean] = Row<QString, QString>();
        const ReportSecrets secrets(
            "[Einstellungen]\nServer=ftp://me:%7Cpw2@host/web\nPW=geheim\npw=a b\n[Cameras]\n"
            "Cam0=x|rtsp://a:p/w@3@host/\nCam1=http://h/s?size=64x48&Token=t0ken\n");
        QCOMPARE(secrets.Without(line), clean);
    }

    void NoPathTellsAUsersName_data() {
        Rows<QString, QString>({{"in /srv/jane/x", "in ~/x"},
                                {"/srv/jane", "~"},
                                {"\\srv\\JANE\\x", "~\\x"},
                                {"/srv/janet/x", "/srv/janet/x"},
                                {"file:///home/bob/a b.jpg", "file:///home/~/a b.jpg"},
                                {"'/home/bob': full", "'/home/~': full"},
                                {"/run/media/bob/DISK 1", "/run/media/~/DISK 1"},
                                {"/media/usb: full", "/media/usb: full"},
                                {"C:\\Users\\Bob B\\x", "C:\\Users\\~\\x"},
                                {"d:/users/Bob B", "d:/users/~"}});
    }
    void NoPathTellsAUsersName() {
        const auto [line, clean] = Row<QString, QString>();
        QCOMPARE(ReportSecrets::WithoutNames(line, "/srv/jane"), clean);
    }

    void FolderNames_data() {
        Rows<QString, QString>({{" Garten  hinten ", "Garten-hinten"},
                                {"../a\\b:c*", "a-b-c"},
                                {"Ölmühle_2", "Ölmühle_2"},
                                {"...", "camera"},
                                {"NUL", "NUL-camera"},
                                {"com1", "com1-camera"}});
    }
    void FolderNames() {
        const auto [name, folder] = Row<QString, QString>();
        QCOMPARE(AnotherCamera::FolderName(name), folder);
    }

    void AnotherCameraPublishesElsewhere_data() {
        const Rows<QByteArray, QString> row;  // the settings; the folder of the pictures
        row("nothing set", "", "");
        row("server", "Server=a\nVerzeichnis=web/cam\n", "web/cam/Garden");
        row("start folder of the server", "Server=a\n", "Garden");
        row("address", "Server=ftp://a/web\n", "web/Garden");
        row("folder of its own", "Server=local\nVerzeichnis=public\n", "public");
        row("folder of the computer", "Server=local\nVerzeichnis=/none/www\n", "/none/www/Garden");
    }
    void AnotherCameraPublishesElsewhere() {
        const auto [settings, verzeichnis] = Row<QByteArray, QString>();
        const QTemporaryDir base;
        const QString first = base.filePath("ftpOptions.ini");
        QVERIFY(WriteBytes(first,
                           "[Einstellungen]\nPW=x\nTreiber=Cam\nPath=/none\nAutostart=1\n"
                           "ArchivePath=/none/archive\nOverlayfile=logo.png\n" +
                               settings));
        QVERIFY(QDir(base.path()).mkpath("overlay"));
        QVERIFY(WriteBytes(base.filePath("overlay/logo.png"), "png"));
        const auto made = AnotherCamera::Make(base.path(), "Garden");
        QVERIFY(made.has_value());
        QCOMPARE(QDir(*made), QDir(base.filePath("cameras/Garden")));
        const auto value = [&](const QString& key) {
            return ReadSetting(QDir(*made).filePath("ftpOptions.ini"), "Einstellungen", key);
        };
        QCOMPARE(value("Verzeichnis"), verzeichnis);
        QCOMPARE(QStringList({value("Name"), value("PW"), value("ArchivePath")}),
                 QStringList({"Garden", "x", "archive"}));
        QCOMPARE(value("Treiber") + value("Path") + value("Autostart"), "");
        QCOMPARE(ReadBytes(*made + "/overlay/logo.png"), "png");
        // From there the next one is made beside it.
        QCOMPARE(QDir(*AnotherCamera::Make(*made, "Garden")),
                 QDir(base.filePath("cameras/Garden-2")));
        QVERIFY(!AnotherCamera::Make(base.filePath("overlay/logo.png"), "a"));
    }
};

QTEST_GUILESS_MAIN(TestLog)
#include "test_log.moc"
