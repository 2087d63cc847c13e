#include "base/paths.h"
#include "core/public_address.h"
#include "core/run_state.h"
#include "support/data_rows.h"
#include "support/file_bytes.h"
#include "ui/guide/camera_page.h"
#include "ui/guide/guide.h"
#include "ui/guide/picture_page.h"
#include "ui/guide/place_page.h"
#include "ui/guide/start_page.h"
#include "ui/settings/camera/camera_view.h"
#include "ui/settings/camera/frm_cam.h"
#include "ui/settings/ftp/frm_ftp.h"
#include "ui/settings/ftp/ftp_access_group.h"
#include "ui/settings/ftp/trial_panel.h"
#include "ui/settings/overlay/frm_overlay.h"
#include "ui/settings_fixture.h"
#include "ui/shell_fixture.h"
#include "ui/skin/picture_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using enum Texts::Language;

namespace {

class Fixture : public ShellFixture {
  public:
    explicit Fixture(const QString& settings = {}) {
        QDir().mkpath(Folder.filePath("Offline"));
        SkinMaker::Picture(Folder.filePath("Offline/Offline.jpg"), {32, 24}, Qt::red);
        SkinMaker::Write(Folder.filePath("ftpOptions.ini"), settings.toUtf8());
        Begin();
    }

    Guide& Steps() { return Windows->FirstSteps; }
    // To where the keyboard is.
    void Press(Qt::Key key, Qt::KeyboardModifiers with = Qt::NoModifier) {
        QTest::keyClick(Steps().focusWidget(), key, with);
    }
    void Type(const QString& text) { QTest::keyClicks(Steps().focusWidget(), text); }
    [[nodiscard]] bool Reaches(const QWidget* page) {
        return Time.RunUntil([&] { return Steps().currentPage() == page; }, 60'000);
    }
    [[nodiscard]] QStringList Lines() const {
        QStringList lines = QString::fromUtf8(ReadBytes(Folder.filePath("ftpOptions.ini")))
                                .remove(u'\r')
                                .split(u'\n');
        lines.removeIf([](const QString& line) { return !line.contains(u'='); });
        return lines;
    }
};

// Letters that reach two things of a page, or none where one should.
QString LettersTwice(const QWidget& window) {
    QString seen;
    QString twice;
    const auto look = [&](const QString& text) {
        const qsizetype mark = text.indexOf(u'&');
        if (mark < 0 || mark + 1 >= text.size()) {
            twice += " none: " + text;
            return;
        }
        const QChar letter = text[mark + 1].toLower();
        (seen.contains(letter) ? twice : seen) += letter;
    };
    for (const auto* label : window.findChildren<QLabel*>())
        if (label->isVisible() && label->buddy()) look(label->text());
    for (const auto* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible()) look(button->text());
    return twice;
}

}  // namespace

class TestGuide : public QObject {
    Q_OBJECT

  private slots:
    void WithTheKeyboardAloneToThePicture_data() {
        const Rows<Texts::Language, QString, QString> row;  // key Sprache, title of page 2
        row("English", English, "english", "2 of 4: Where the pictures go");
        row("German", German, "deutsch", "2 von 4: Wohin die Bilder gehen");
        row("French", French, "franz", "2 sur 4 : Où vont les images");
    }

    void WithTheKeyboardAloneToThePicture() {
        const auto [language, key, title] = Row<Texts::Language, QString, QString>();
        Fixture program;
        ScriptedFtpServer server(program.Time);
        server.Password = "right";
        server.Folders << "web";
        Guide& guide = program.Steps();
        guide.Open(language);
        QTRY_VERIFY(guide.Camera->View->lblState->text().contains("1280 x 720"));
        QString faults;
        const auto look = [&] {
            faults += LettersTwice(guide) + TabFaults(guide).join(u'\n');
            static_cast<GuidePage*>(guide.currentPage())->First()->setFocus();
        };
        look();
        program.Press(Qt::Key_Return);
        QCOMPARE(guide.currentPage()->title(), title);
        look();
        program.Type(QString("ftp://me:wrong@127.0.0.1:%1/web").arg(server.Port()));
        program.Press(Qt::Key_Return);
        QVERIFY(program.Time.RunUntil([&] { return !guide.Place->lblNote->text().isEmpty(); }));
        // The fault is told, marked, and where the keyboard is.
        QCOMPARE(guide.focusWidget(), guide.Place->Access->txtUser);
        QVERIFY(!guide.Place->Access->txtUser->actions().isEmpty());
        program.Press(Qt::Key_Tab);
        program.Type("right");
        program.Press(Qt::Key_Return);
        QVERIFY(program.Reaches(guide.Picture));
        look();
        program.Press(Qt::Key_Space);  // no date
        guide.Picture->txtLine->setFocus();
        program.Type("Dateline");
        program.Press(Qt::Key_Return);
        QVERIFY(program.Reaches(guide.Start));
        look();
        QCOMPARE(guide.Start->txtHtml->text(),
                 "<img src=\"http://127.0.0.1/pw.jpg\" alt=\"Webcam\">");
        for (int i = 0; i < 3; ++i) guide.back();
        for (int i = 0; i < 3; ++i) guide.next();
        QCOMPARE(guide.currentPage(), guide.Start);
        guide.Start->chkArchive->setFocus();
        program.Press(Qt::Key_Space);
        QCOMPARE(program.Lines(), QStringList());
        const qint64 before = program.Time.Milliseconds();
        program.Press(Qt::Key_Return);
        QVERIFY(!guide.isVisible());
        QVERIFY(program.Time.RunUntil([&] { return server.Files.contains("web/pw.jpg"); }));
        QVERIFY(program.Time.Milliseconds() - before < 30'000);
        QCOMPARE(faults, QString());

        // What it wrote is what the settings windows show.
        const QStringList written = program.Lines();
        for (const QString& line :
             {"Sprache=" + key, QString("Overlay=2"), QString("PW=right"),
              QString("Lin0=\" Dateline\""), QString("Archive=1"), QString("OfflinePic=1"),
              QString("OfflineAfter=10"), QString("Framerate=60000")})
            QVERIFY2(written.contains(line), qPrintable(line));
        Shell& shell = *program.Windows;
        for (SettingsWindow* window : std::initializer_list<SettingsWindow*>{
                 &shell.FtpWindow, &shell.CameraWindow, &shell.OverlayWindow}) {
            window->Open();
            QVERIFY(window->Save());
        }
        const QStringList saved = program.Lines();
        for (const QString& line : written) QVERIFY2(saved.contains(line), qPrintable(line));
        program.Core->Cycle.Stop();
    }

    void WhatNobodyChangesStays() {
        const QTemporaryDir target;
        const QString settings =
            "[Einstellungen]\nSprache=franz\nTreiber=Gone\nServer=Local\nVerzeichnis=" +
            Paths::WithSeparator(target.path()) +
            "\nOverlay=3\nFramerate=2500\nUptime=0\nOfflinePic=0\nOfflineAfter=0\nAutostart="
            "0\nArchive=0\n"
            "[Text]\nLin0=Date\nLin1=more\nEffect=Zeile\n[Cameras]\nCam0=Mine|test:64x48\n";
        Fixture program(settings);
        const QStringList before = program.Lines();
        Guide& guide = program.Steps();
        guide.Open();
        guide.Camera->cbLanguage->setCurrentIndex(1);
        emit guide.Camera->cbLanguage->activated(1);
        QCOMPARE(program.Windows->Words.Current(), German);
        guide.Camera->cbCamera->setCurrentIndex(0);
        emit guide.Camera->cbCamera->activated(0);
        guide.reject();
        QCOMPARE(program.Lines(), before);
        QCOMPARE(program.Windows->Words.Current(), French);

        guide.Open();
        guide.next();
        guide.next();
        QVERIFY(program.Reaches(guide.Picture));
        guide.next();
        guide.accept();
        QStringList after = program.Lines();
        after.removeIf([&](const QString& line) { return before.contains(line); });
        QCOMPARE(after, QStringList({"Protocol=ftp", "User=", "PW=", "Port=21",
                                     "Bucket=", "Region=", "KeyFile=", "Passive=0",
                                     "CacheSeconds=", "Trusted="}));
        QVERIFY(program.Time.RunUntil([&] { return program.Core->Run.Running(); }));
        program.Core->Cycle.Stop();
    }

    void StartWithNothingSetUpBegins() {
        Fixture program;
        program.Windows->OfferGuide();
        QVERIFY2(!program.Steps().isVisible(), "there is a settings file");
        QTest::mouseClick(program.Windows->MainWindow.btnStart, Qt::LeftButton);
        QVERIFY(program.Steps().isVisible());
        QVERIFY(!program.Core->Run.Running() && !program.Core->Run.Busy());
        program.Steps().reject();
        QVERIFY(QFile::remove(program.Folder.filePath("ftpOptions.ini")));
        program.Windows->OfferGuide();
        QVERIFY(program.Steps().isVisible());
        program.Steps().reject();
        QVERIFY(!QFile::exists(program.Folder.filePath("ftpOptions.ini")));
        program.Set("Einstellungen", "Autostart", "1");
        program.Core->Load(true);
        QCOMPARE(program.Boxes.Shown.size(), 1);
        QVERIFY(!program.Steps().isVisible() && !program.Core->Run.Running());
    }

    void EveryPageIsWholeAndOnTheScreen() {
        const QTemporaryDir target;
        Fixture program("[Einstellungen]\nServer=Local\nVerzeichnis=" + target.path() + "\n");
        Guide& guide = program.Steps();
        for (const int page : guide.pageIds()) {
            const auto open = [&] {
                guide.Open();
                while (guide.currentId() < page) {
                    if (guide.currentPage() == guide.Place) guide.Place->Trial->Start();
                    guide.next();
                }
                const QSize room = guide.screen()->availableSize();
                QVERIFY(guide.width() <= room.width() && guide.height() <= room.height());
            };
            QCOMPARE(ClippedAnywhere(guide, program.Windows->Words, open).join(u'\n'), QString());
        }
        guide.reject();
    }

    void AddressesAreGuessed_data() {
        using enum Protocol;
        const Rows<Protocol, QString, QString, QString> row;  // server, folder: address
        row("provider", Ftp, "ftp.example.com", "", "https://www.example.com/pw.jpg");
        row("web root", Sftp, "example.com", "/domains/a.org/HTDOCS/my cam/",
            "https://example.com/my%20cam/pw.jpg");
        row("web server", Http, "http://a.example:8080", "web", "http://a.example:8080/web/pw.jpg");
        row("web folder", Https, "dav.example/my b", "web",
            "https://dav.example:990/my%20b/web/pw.jpg");
        row("storage", S3, "storage.example", "web", "https://storage.example:990/cam/web/pw.jpg");
        row("storage, in front", S3, "https://s3.eu-1.amazonaws.com:9", "",
            "https://cam.s3.eu-1.amazonaws.com:9/pw.jpg");
        row("on the network", Ftps, "192.168.1.9", "cam", "http://192.168.1.9/cam/pw.jpg");
    }

    void AddressesAreGuessed() {
        const auto [way, server, folder, address] = Row<Protocol, QString, QString, QString>();
        QCOMPARE(
            PublicAddress(
                {.Way = way, .Server = server, .Port = 990, .Folder = folder, .Bucket = "cam"}),
            address);
    }
};

QTEST_MAIN(TestGuide)
#include "test_guide.moc"
