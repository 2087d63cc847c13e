// help_pictures HOME OUTPUT LANGUAGE: takes a picture of each window, as the help shows them. HOME
// has the program folder "program"; its own name is seen in some. tools/renew-help-pictures runs
// it.
#include "base/profile_file.h"
#include "core/log/run_log.h"
#include "core/program.h"
#include "platform/video_device.h"
#include "support/cycle_fixture.h"
#include "ui/dialogs/frm_another_camera.h"
#include "ui/dialogs/frm_log.h"
#include "ui/dialogs/frm_msg.h"
#include "ui/dialogs/frm_oberflaeche.h"
#include "ui/dialogs/frm_report.h"
#include "ui/dialogs/frm_statusgesamt.h"
#include "ui/dialogs/info.h"
#include "ui/film/frm_film.h"
#include "ui/guide/camera_page.h"
#include "ui/guide/guide.h"
#include "ui/guide/place_page.h"
#include "ui/main/frm_skin.h"
#include "ui/menu/frm_language.h"
#include "ui/menu/frm_menue.h"
#include "ui/menu/frm_web.h"
#include "ui/settings/camera/frm_cam.h"
#include "ui/settings/ftp/frm_ftp.h"
#include "ui/settings/ftp/frm_page.h"
#include "ui/settings/ftp/ftp_access_group.h"
#include "ui/settings/ftp/way_fields.h"
#include "ui/settings/hours/frm_hours.h"
#include "ui/settings/overlay/frm_bild.h"
#include "ui/settings/overlay/frm_overlay.h"
#include "ui/settings/overlay/frm_text.h"
#include "ui/shell.h"
#include "ui/skin/picture_button.h"
#include "ui/status/frm_status.h"
#include "ui/tray/tray1.h"
#include "ui/widgets/menu_row.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QThread>

#include <cstdlib>

namespace {

// What differs between the languages, beside the texts of the program.
struct Names {
    QString Language, Setting, Camera, Yard, Line;
};
const Names english{"en", "english", "Garden", "Yard", "The garden, looking south"};
const Names german{"de", "deutsch", "Garten", "Hof", "Der Garten, Blick nach Süden"};

QByteArray SettingsFor(const Names& names, const QString& home) {
    return QString(R"([Einstellungen]
Sprache=%1
Server=ftp.example.org
Verzeichnis=web/cam
User=garden
PW=secret
Protocol=ftps
Passive=1
Treiber=USB 2.0 Camera
Preview=1
StretchPreview=1
Framerate=30000
JPGQuality=75
Overlay=2
OverKombi=1
PositionBild=3
Position=4
Color=16777215
BackColor=5128192
OfflinePic=1
lastpictures=1
Archive=1
ArchiveNames=iso
ArchiveDays=30
ArchivePath=%4/archive/
Path=%4/work/
LogFile=1
Hours=mo-fr 06:00-21:00; sa,su 08:00-20:00
OfflineAfter=10
Place=52.52, 13.41
[Text]
Lin0=%3
[Cameras]
Cam0=%2|rtsp://cam:secret@192.168.1.20/stream1
Cam1=%5|http://cam:secret@192.168.1.20/video.mjpg
)")
        .arg(names.Setting, names.Camera, names.Line, home, names.Yard)
        .toUtf8();
}

// Clock time, with some real time for the thread that takes pictures.
void Pass(TestClock& time, qint64 milliseconds, qint64 step = 250) {
    for (qint64 done = 0; done < milliseconds; done += step) {
        time.Advance(std::min(step, milliseconds - done));
        QTest::qWait(15);
    }
}

// A garden with a wall, hills and the evening sun, which needs no photograph.
QImage PaintGarden(const QSize& size) {
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width() / 160.0, size.height() / 120.0);
    QLinearGradient sky(0, 0, 0, 80);
    sky.setColorAt(0, QColor(92, 150, 208));
    sky.setColorAt(1, QColor(252, 226, 184));
    painter.fillRect(0, 0, 160, 120, sky);
    painter.setPen(Qt::NoPen);
    const auto ellipse = [&painter](const QColor& colour, QRectF place) {
        painter.setBrush(colour);
        painter.drawEllipse(place);
    };
    ellipse(QColor(255, 240, 200), {112, 38, 15, 15});
    ellipse(QColor(118, 148, 160), {-30, 54, 120, 80});
    ellipse(QColor(92, 130, 128), {60, 60, 150, 80});
    ellipse(QColor(98, 148, 74), {-60, 76, 280, 120});
    ellipse(QColor(212, 190, 142), {66, 88, 16, 4});
    painter.setBrush(QColor(212, 190, 142));
    painter.drawPolygon(QPolygonF{{66, 90}, {82, 90}, {104, 120}, {48, 120}});
    painter.fillRect(QRectF(28, 66, 4, 26), QColor(96, 68, 48));
    for (const QRectF& crown : {QRectF(14, 40, 22, 22), {24, 34, 24, 26}, {20, 50, 28, 20}})
        ellipse(QColor(58, 110, 58), crown);
    painter.fillRect(QRectF(112, 72, 26, 20), QColor(238, 226, 206));
    painter.setBrush(QColor(168, 76, 56));
    painter.drawPolygon(QPolygonF{{108, 73}, {125, 60}, {142, 73}});
    painter.fillRect(QRectF(122, 80, 6, 12), QColor(110, 78, 56));
    for (int post = 0; post < 160; post += 8)
        painter.fillRect(QRectF(post, 100 + (post * (160 - post)) / -1600.0, 2, 13), Qt::white);
    painter.fillRect(QRectF(0, 103, 160, 2), Qt::white);
    return picture;
}

// An installed camera that looks at it.
class GardenCamera : public VideoDevice {
  public:
    static std::shared_ptr<VideoDevice> Open(const QString&, const std::optional<CaptureFormat>&,
                                             int&) {
        return std::make_shared<GardenCamera>();
    }
    [[nodiscard]] const CaptureFormat& Format() const override { return format; }
    [[nodiscard]] int RowBytes() const override { return static_cast<int>(picture.bytesPerLine()); }
    [[nodiscard]] int Take(VideoBuffer& buffer) override {
        fresh = !fresh;
        if (!fresh) return -EAGAIN;
        QThread::msleep(5);
        buffer = {.Index = 0, .Bytes = picture.constBits(), .Size = picture.sizeInBytes()};
        return 0;
    }
    void GiveBack(int) override {}

  private:
    CaptureFormat format{640, 480, 30, "bgr0", false};
    QImage picture = PaintGarden({format.Width, format.Height});
    bool fresh = false;
};

// Takes the pictures of one language.
class Shooting {
  public:
    Shooting(const Names& names, const QString& ownHome, QString output)
        : home(ownHome), folder(home + "/program"), target(std::move(output)) {
        QFile file(folder + "/ftpOptions.ini");
        if (!file.open(QIODevice::WriteOnly) || file.write(SettingsFor(names, home)) < 0)
            std::abort();
        file.close();
        QDir().mkpath(home + "/archive");
        QDir().mkpath(home + "/work");
        QDir().mkpath(home + "/published");
        system.Dial.EntryList = {};
        AddInstalledCamera();
        core = std::make_unique<Program>(
            Program::Surroundings{time, system.Services, boxes, page, folder, {}});
        shell = std::make_unique<Shell>(*core, QStringList{folder}, boxes,
                                        [](const QUrl&, const auto&) {});
        QObject::connect(core.get(), &Program::Loaded, shell.get(), &Shell::Show);
        log = std::make_unique<RunLog>(RunLog::Parts{time, core->Run, core->State, folder});
        core->Load(false);
        Pass(time, 3000);
    }
    ~Shooting() {
        log.reset();
        shell.reset();
        core.reset();
    }

    int Faults = 0;  // pictures that could not be taken

    void All() {
        Run();
        Menus();
        Settings();
        Cameras();
        Guidance();
        Small();
    }

  private:
    void AddInstalledCamera() {
        system.Cameras.Devices << CaptureDevice{.Name = "USB 2.0 Camera",
                                                .Connection = "usb-1",
                                                .Input = {},
                                                .Address = "garden",
                                                .Open = &GardenCamera::Open};
        system.Cameras.DeviceFormats << CaptureFormat{640, 480, 30, "bgr0", false, {30, 15, 5}}
                                     << CaptureFormat{1280, 960, 10, "bgr0", false, {10, 5}};
        using Control = CameraControl;
        system.Controls.Controls
            << Control{.Id = "Brightness", .Name = "", .Least = -64, .Most = 64, .Value = 10}
            << Control{.Id = "Contrast", .Name = "", .Most = 64, .Value = 32}
            << Control{.Id = "WhiteBalanceAuto",
                       .Name = "",
                       .Kind = Control::Form::Switch,
                       .Value = 1}
            << Control{.Id = "Focus", .Name = "", .Most = 255, .Value = 20};
    }

    void Take(QWidget& window, const QString& name, int wait = 300) {
        Pass(time, wait);
        TakeTogether({&window}, name);
    }

    // Windows as they lie on the screen; what is cut away of a skin stays empty.
    void TakeTogether(const QList<QWidget*>& windows, const QString& name) {
        QRect around;
        for (const QWidget* window : windows)
            if (window->isVisible()) around |= window->geometry();
        QImage picture(around.size(), QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        for (QWidget* window : windows) {
            if (!window->isVisible()) continue;
            const QPoint place = window->pos() - around.topLeft();
            painter.setClipRegion(
                (window->mask().isEmpty() ? QRegion(window->rect()) : window->mask())
                    .translated(place));
            painter.drawPixmap(place, window->grab());
        }
        painter.end();
        if (around.isEmpty() || !picture.save(target + "/" + name + ".png")) ++Faults;
    }

    void Set(const QString& key, const QString& value) {
        WriteSetting(folder + "/ftpOptions.ini", "Einstellungen", key, value);
    }

    // An hour of publishing into a folder.
    void Run() {
        Set("Server", "Local");
        Set("Verzeichnis", home + "/published/");
        core->LoadSettings();
        core->Start();
        constexpr qint64 step = 1'000;  // the camera's thread keeps up with it
        constexpr qint64 minute = 60'000;
        Pass(time, 20 * minute, step);
        // Something to tell about in the log and in the overview.
        QDir().rename(home + "/published", home + "/away");
        Pass(time, 5 * minute, step);
        QDir().rename(home + "/away", home + "/published");
        Pass(time, 25 * minute, step);
        shell->ShowStatusWindow(true);
        Take(shell->MainWindow, "main-window", 2000);
        Take(shell->StatusWindow, "status-window");
        shell->Overview.Show();
        Take(shell->Overview, "overview", 1200);
        shell->Overview.hide();
        shell->LogWindow.Show();
        Take(shell->LogWindow, "log", 1200);
        shell->LogWindow.hide();
        shell->MainWindow.ChangeView();
        Take(shell->MainWindow, "visitors", 1200);
        shell->MainWindow.ChangeView();
        core->Cycle.Stop();
        shell->ShowStatusWindow(false);
        Pass(time, 3000);
    }

    void Menus() {
        const QList<QWidget*> windows{&shell->Menu, &shell->LanguageWindow, &shell->Chooser,
                                      &shell->WebWindow};
        for (const auto& [entry, name] : {std::pair{0, QString("menu")},
                                          {frmMenue::Language, "menu-language"},
                                          {frmMenue::Skins, "menu-skins"}}) {
            shell->MainWindow.activateWindow();
            (void)QTest::qWaitForWindowActive(&shell->MainWindow);
            QTest::keyClick(shell->MainWindow.btnOptions, Qt::Key_Return);
            (void)QTest::qWaitForWindowActive(&shell->Menu);
            for (int i = 0; i < entry; ++i)
                QTest::keyClick(shell->Menu.focusWidget(), Qt::Key_Down);
            if (entry > 0) QTest::keyClick(shell->Menu.focusWidget(), Qt::Key_Right);
            Pass(time, 200);
            TakeTogether(windows, name);
            shell->Menu.CloseAll();
        }
        shell->Tray.Menu.popup({10, 10});
        Take(shell->Tray.Menu, "tray");
        shell->Tray.Menu.hide();
    }

    void Settings() {
        Set("Server", "ftp.example.org");
        Set("Verzeichnis", "web/cam");
        core->LoadSettings();
        shell->FtpWindow.Open();
        Take(shell->FtpWindow, "ftp");
        shell->FtpWindow.Access->Way->Choose("s3");
        Pass(time, 200);
        TakeTogether({shell->FtpWindow.Access}, "ftp-s3");
        shell->FtpWindow.Page->Open();
        Take(*shell->FtpWindow.Page, "web-page");
        shell->FtpWindow.Page->reject();
        shell->FtpWindow.reject();
        shell->HoursWindow.Open();
        Take(shell->HoursWindow, "hours");
        shell->HoursWindow.reject();
        shell->CameraWindow.Archive.Open();
        Take(shell->CameraWindow.Archive, "archive", 2000);
        shell->CameraWindow.Archive.reject();
        shell->FilmWindow.Open();
        Take(shell->FilmWindow, "film-window", 4000);
        shell->FilmWindow.reject();
        shell->OverlayWindow.Open();
        Take(shell->OverlayWindow, "overlay", 4000);
        shell->OverlayWindow.btnText->click();
        auto& text = Opened<frmText>();
        Take(text, "overlay-text", 4000);
        text.reject();
        shell->OverlayWindow.btnPicture->click();
        auto& pictures = Opened<frmBild>();
        pictures.Add({folder + "/overlay/Overlay.bmp", folder + "/icons/stillpost-64.png"});
        Take(pictures, "overlay-picture", 4000);
        pictures.reject();
        shell->OverlayWindow.reject();
    }

    template <class Window>
    static Window& Opened() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<Window*>(widget)) return *window;
        std::abort();
    }

    void Cameras() {
        frmCam& window = shell->CameraWindow;
        window.Open();
        Take(window, "camera", 2000);
        window.Sources.Open();
        window.Sources.lstCameras->setCurrentRow(1);
        Take(window.Sources, "camera-sources", 1000);
        window.Sources.reject();
        window.Chooser.Open(home, frmPfad::Purpose::Archive);
        Take(window.Chooser, "folder", 500);
        window.Chooser.reject();
        window.reject();
        window.Format.Open();
        Take(window.Format, "camera-format", 1000);
        window.Format.reject();
        window.Picture.Open();
        Take(window.Picture, "camera-picture", 1000);
        window.Picture.reject();
    }

    void Guidance() {
        Guide& guide = shell->FirstSteps;
        guide.Open();
        Take(guide, "guide-camera", 2000);
        guide.next();
        Take(guide, "guide-place");
        // One that refuses at once, as long as it is tried.
        guide.Place->Access->txtServer->setText("127.0.0.1");
        guide.Place->Access->txtPort->setValue(1);
        for (int i = 0; i < 20 && guide.currentPage() == guide.Place; ++i) {
            guide.next();
            Pass(time, 1000);
        }
        guide.Place->Access->txtServer->setText("ftp.example.org");
        Take(guide, "guide-picture", 4000);
        guide.next();
        Take(guide, "guide-start", 1000);
        guide.reject();
    }

    void Small() {
        shell->AboutBox.Show();
        Take(shell->AboutBox, "about");
        shell->AboutBox.hide();
        shell->ReportWindow.Open();
        QTest::qWait(3000);  // it asks the real system
        Take(shell->ReportWindow, "report");
        shell->ReportWindow.hide();
        shell->AnotherCameraWindow.Open();
        Take(shell->AnotherCameraWindow, "another-camera");
        shell->AnotherCameraWindow.reject();
        shell->HangUpWindow.Ask("Provider");
        Take(shell->HangUpWindow, "hang-up");
        shell->HangUpWindow.hide();
    }

    QString home;
    QString folder;  // of the program
    QString target;
    TestClock time{10};  // as long as a picture of the camera may take
    TestPlatform system = {};
    AnsweringBoxes boxes;
    RecordingPage page;
    std::unique_ptr<Program> core;
    std::unique_ptr<RunLog> log;
    std::unique_ptr<Shell> shell;
};

}  // namespace

int main(int argc, char** argv) {
    const QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 4) return 2;
    QApplication::setApplicationName("stillpost");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, arguments[1]);
    Shooting shooting(arguments[3] == german.Language ? german : english, arguments[1],
                      arguments[2]);
    shooting.All();
    std::_Exit(shooting.Faults);  // cameras may still be at work on other threads
}
