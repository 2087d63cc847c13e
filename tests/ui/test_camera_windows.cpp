#include "camera/test_picture.h"
#include "support/data_rows.h"
#include "ui/camera_fixture.h"
#include "ui/settings/camera/camera_address.h"
#include "ui/settings/camera/camera_view.h"
#include "ui/settings/camera/control_row.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

// The three windows behind the driver buttons.

namespace {

CameraControl Number(const QString& id, int least, int most, int usual, int now) {
    return {.Id = id, .Name = id, .Least = least, .Most = most, .Default = usual, .Value = now};
}

// A camera of which the exposure time waits for its automatic, and a control that nobody knows.
QList<CameraControl> Controls() {
    CameraControl automatic = Number("ExposureAuto", 0, 3, 3, 3);
    automatic.Kind = CameraControl::Form::Menu;
    automatic.Choices = {{1, "Manual Mode"}, {3, "Aperture Priority Mode"}};
    CameraControl time = Number("Exposure", 1, 5000, 157, 157);
    time.Adjustable = false;
    CameraControl flip = Number("0x00980999", 0, 1, 0, 0);
    flip.Kind = CameraControl::Form::Switch;
    flip.Name = "Flip & Turn";
    return {Number("Brightness", -64, 64, 0, 10), time, automatic, flip};
}

class PictureFixture : public CameraFixture {
  public:
    PictureFixture() {
        TestCameraControls& camera = System.Controls;
        camera.Controls = Controls();
        camera.Changed = [&camera] {
            camera.Controls[1].Adjustable = camera.Value("ExposureAuto") == 1;
        };
        OpenWith(
            "[Einstellungen]\nTreiber=Left\n[CameraControls]\nControl0=Other|Gain|5\n"
            "Control1=Left|Gain|7\nControl2=Left|Hue|7\n");
        Window.btnPicture->click();
    }

    CameraAdjusting& Picture = Window.Picture;
    template <class Widget>
    Widget& In(int row) {
        for (QWidget* widget : Picture.Rows()[row]->Widgets())
            if (auto* found = qobject_cast<Widget*>(widget)) return *found;
        qFatal("no such control");
    }
};

class FormatFixture : public CameraFixture {
  public:
    explicit FormatFixture(const QString& setting,
                           decltype(TestCaptureDevices::OwnPages) ownPages = nullptr) {
        System.Cameras.OwnPages = std::move(ownPages);
        System.Cameras.DeviceFormats = {
            {.Width = 1280, .Height = 720, .Rate = 10, .PixelFormat = "yuyv422", .Rates = {10, 5}},
            {.Width = 640, .Height = 480, .Rate = 30, .PixelFormat = "yuyv422", .Rates = {15, 30}},
            {.Width = 640,
             .Height = 480,
             .Rate = 30,
             .PixelFormat = "mjpeg",
             .Rates = {30, 29.97}}};
        OpenWith("[Einstellungen]\nTreiber=Right\nCaptureFormat=" + setting + "\n");
        Window.btnFormat->click();
    }
};

class SourcesFixture : public CameraFixture {
  public:
    explicit SourcesFixture(const QString& lines) {
        OpenWith(lines);
        Window.btnSource->click();
    }
    CameraSources& Sources = Window.Sources;
    static void Type(QLineEdit& field, const QString& text) {
        field.setText(text);
        emit field.textEdited(text);
    }
    // A new entry.
    void Add(int kind, const QString& name, const QString& address) {
        Sources.btnAdd->click();
        Pick(*Sources.Form->cbKind, kind);
        Type(*Sources.Form->txtName, name);
        Type(*Sources.Form->txtAddress, address);
    }
};

const QString three =
    "[Cameras]\nCam0=Gate|rtsp://me:se%3Acret@gate/1\nCam1=Film|/tmp/a.mp4\n"
    "Cam2=Dots|test:64x48\nCam4=Stray|test:8x8\n[Einstellungen]\nTreiber=Film\n";

}  // namespace

class TestCameraWindows : public QObject {
    Q_OBJECT

  private slots:
    void AddressesComeApartAndTogether_data() {
        const Rows<QString, QStringList, QString> row;
        row("plain", "http://cam/video", {"http://cam/video", "", ""}, "http://cam/video");
        row("with access", "rtsp://me:pw@cam:554/1", {"rtsp://cam:554/1", "me", "pw"},
            "rtsp://me:•••@cam:554/1");
        row("signs in it", "rtsp://me:p%40%2F%3A%23@cam", {"rtsp://cam", "me", "p@/:#"},
            "rtsp://me:•••@cam");
        row("password alone", "rtsp://:pw@cam/", {"rtsp://cam/", "", "pw"}, "rtsp://:•••@cam/");
        row("in the question", "http://cam/?user=me&password=pw&x=1#a",
            {"http://cam/?user=me&password=pw&x=1#a", "", ""},
            "http://cam/?user=me&password=•••&x=1#a");
        row("sign behind the host", "http://cam/a@b", {"http://cam/a@b", "", ""}, "http://cam/a@b");
        row("a file", "/a@b/c:d", {"/a@b/c:d", "", ""}, "/a@b/c:d");
    }
    void AddressesComeApartAndTogether() {
        const auto [address, parts, listed] = Row<QString, QStringList, QString>();
        const CameraAddress split = CameraAddress::Split(address);
        QCOMPARE(QStringList({split.Place, split.User, split.Password}), parts);
        QCOMPARE(split.Joined(), address);
        QCOMPARE(CameraAddress::WithoutSecrets(address), listed);
    }

    void SourcesAreAddedChangedAndRemoved() {
        SourcesFixture fixture(three);
        CameraSources& sources = fixture.Sources;
        QCOMPARE(sources.lstCameras->count(), 3);
        QVERIFY(!sources.lstCameras->item(0)->text().contains("cret"));
        QCOMPARE(sources.Form->txtPassword->text(), "se:cret");
        QCOMPARE(sources.Form->txtPassword->echoMode(), QLineEdit::Password);
        QVERIFY(sources.Form->txtPassword->isVisible() && !sources.Form->btnFile->isVisible());
        sources.btnRemove->click();
        QVERIFY(!sources.Form->txtPassword->isVisible() && sources.Form->btnFile->isVisible());
        SourcesFixture::Type(*sources.Form->txtName, "Movie");
        fixture.Add(0, "Yard", "http://yard/");
        QCOMPARE(sources.focusWidget(), sources.Form->txtName);
        SourcesFixture::Type(*sources.Form->txtUser, "you");
        SourcesFixture::Type(*sources.Form->txtPassword, "a@b");
        QVERIFY(sources.Save());
        // The list ends behind the last, and the camera in use is followed to its new name.
        QCOMPARE(fixture.Lines(), QStringList({"Cam0=Movie|/tmp/a.mp4", "Cam1=Dots|test:64x48",
                                               "Cam2=Yard|http://you:a%40b@yard/",
                                               "Cam4=Stray|test:8x8", "Cam3=", "Treiber=Movie"}));
        QCOMPARE(fixture.Core->DriverList(),
                 QStringList({"Left", "Right", "Movie", "Dots", "Yard"}));
        QCOMPARE(fixture.Core->DriverText(), "Movie");
        QCOMPARE(fixture.Window.cbDriver->currentText(), "Movie");
        // One that is in the list no longer gives no more pictures.
        fixture.Window.btnSource->click();
        sources.btnRemove->click();
        QVERIFY(sources.Save());
        QCOMPARE(fixture.Core->DriverIndex(), -1);
        QVERIFY(!fixture.Core->ezVidCap1.Running());
    }

    void SourcesUntouchedStayAsTheyAre() {
        SourcesFixture fixture(three);
        const QStringList before = fixture.Lines();
        fixture.Sources.lstCameras->setCurrentRow(2);
        SourcesFixture::Type(*fixture.Sources.Form->txtName, "Other");
        fixture.Sources.reject();
        QCOMPARE(fixture.Lines(), before);
        fixture.Window.btnSource->click();
        QVERIFY(fixture.Sources.Save());
        QCOMPARE(fixture.Lines().filter("Cam").first(4), before.first(4));
    }

    void WrongSourcesAreRefused_data() {
        const Rows<int, QString, QString, QString> row;  // kind, name, address, text
        row("no name", 0, " ", "rtsp://a/", "NameMissing");
        row("bar in the name", 0, "a|b", "rtsp://a/", "NameBar");
        row("name of another entry", 0, "Film", "rtsp://a/", "NameTaken");
        row("name of an installed camera", 0, "Left", "rtsp://a/", "NameTaken");
        row("no host", 0, "a", "rtsp://", "AddressMissing");
        row("host alone", 0, "a", "192.168.1.20", "NoScheme");
        row("no file", 1, "a", "", "AddressMissing");
        row("no size", 2, "a", "640", "BadSize");
        row("too long for the file", 1, "a", QString(254, 'x'), "TooLong");
        row("right", 0, "a", "rtsp://a/", "");
    }
    void WrongSourcesAreRefused() {
        const auto [kind, name, address, key] = Row<int, QString, QString, QString>();
        SourcesFixture fixture(three);
        CameraSources& sources = fixture.Sources;
        fixture.Add(kind, name, address);
        sources.lstCameras->setCurrentRow(0);
        QCOMPARE(sources.Save(), key.isEmpty());
        if (key.isEmpty()) return;
        QCOMPARE(sources.lstCameras->currentRow(), 3);
        QCOMPARE(sources.lblNote->text().left(12),
                 fixture.Words.Get("CameraSources", key).arg(name).left(12));
        QVERIFY(!fixture.Lines().join(' ').contains("Cam3"));
    }

    void TryingOutShowsThePictureOrTheFault_data() {
        const Rows<int, QString, QString> row;
        row("picture", 2, "64x48", "The camera works: 64 x 48 pixels.");
        row("fault", 1, "/no/such/film.mp4", "This file does not exist.");
    }
    void TryingOutShowsThePictureOrTheFault() {
        const auto [kind, address, result] = Row<int, QString, QString>();
        SourcesFixture fixture("");
        CameraSources& sources = fixture.Sources;
        fixture.Add(kind, "New", address);
        sources.btnTry->click();
        QTRY_COMPARE(sources.Live->lblState->text(), result);
        fixture.Words.SetLanguage(Texts::Language::German);
        QVERIFY(sources.Live->lblState->text().startsWith("Die"));
        sources.reject();
        QVERIFY(sources.Live->lblState->text().isEmpty());
        QVERIFY(fixture.Lines().isEmpty());
    }

    void FormatOffersWhatTheCameraHas_data() {
        const Rows<QString, QString, QString, QString> row;  // setting, size, rate, saved
        row("none", "", "automatic (1280 x 720)", "automatic", "");
        row("offered", "640X480@15", "640 x 480", "15", "640x480@15");
        row("words", "large", "automatic (1280 x 720)", "automatic", "");
        row("of another camera", "800x600@7.5", "800 x 600 (not offered: the nearest is taken)",
            "7.5 (not offered: the nearest is taken)", "800x600@7.5");
    }
    void FormatOffersWhatTheCameraHas() {
        const auto [setting, size, rate, saved] = Row<QString, QString, QString, QString>();
        FormatFixture fixture(setting);
        CameraFormat& format = fixture.Window.Format;
        QVERIFY(!format.btnDriver->isVisible());
        QCOMPARE(format.cbSize->itemText(1), "640 x 480");
        QCOMPARE(format.cbSize->currentText(), size);
        QCOMPARE(format.cbRate->currentText(), rate);
        QVERIFY(format.Save());
        QCOMPARE(fixture.Setting("Einstellungen", "CaptureFormat"), saved);
        format.Open();
        CameraFixture::Pick(*format.cbSize, 1);
        QStringList rates;
        for (int i = 0; i < format.cbRate->count(); ++i) rates << format.cbRate->itemText(i);
        QCOMPARE(rates, QStringList({"automatic", "30", "29.97", "15"}));
        CameraFixture::Pick(*format.cbRate, 2);
        QVERIFY(format.Save());
        QCOMPARE(fixture.Lines().filter("Format"), QStringList("CaptureFormat=640x480@29.97"));
    }

    void FormatIsChosenInTheDriversOwnWindow_data() {
        using Format = std::optional<CaptureFormat>;
        const Rows<bool, Format, QString, QString, QString> row;  // left meanwhile
        row("nearest", false, {{660, 500, 20, "", false}}, "640 x 480", "15", "640x480@15");
        row("no rate", false, {{640, 480, 0, "", false}}, "640 x 480", "automatic", "640x480");
        row("cancelled", false, std::nullopt, "1280 x 720", "5", "1280x720@5");
        row("closed under it", true, {{640, 480, 30, "", false}}, "1280 x 720", "5", "1280x720@5");
    }
    void FormatIsChosenInTheDriversOwnWindow() {
        const auto [left, chosen, size, rate, saved] =
            Row<bool, std::optional<CaptureFormat>, QString, QString, QString>();
        std::optional<CaptureFormat> inForce;
        FormatFixture fixture("1280x720@5", [&](const std::optional<CaptureFormat>& present) {
            inForce = present;
            if (left) fixture.Window.reject();
            return chosen;
        });
        CameraFormat& format = fixture.Window.Format;
        QVERIFY(format.btnDriver->isVisible());
        format.btnDriver->click();
        QVERIFY(inForce == CaptureFormat(1280, 720, 5, "yuyv422", false, {10, 5}));
        QCOMPARE(format.cbSize->currentText(), size);
        QCOMPARE(format.cbRate->currentText(), rate);
        QVERIFY(format.Save());
        QCOMPARE(fixture.Setting("Einstellungen", "CaptureFormat"), saved);
    }

    void SlidersActAtOnceAndAreKept() {
        PictureFixture fixture;
        CameraAdjusting& picture = fixture.Picture;
        TestCameraControls& camera = fixture.System.Controls;
        QCOMPARE(fixture.In<QSpinBox>(0).value(), 10);
        fixture.In<QSlider>(0).setValue(0);
        QCOMPARE(camera.Value("Brightness"), -64);
        QCOMPARE(fixture.In<QSpinBox>(0).value(), -64);
        QVERIFY(!fixture.In<QSpinBox>(1).isEnabled());
        CameraFixture::Pick(fixture.In<QComboBox>(2), 0);
        QVERIFY(fixture.In<QSpinBox>(1).isEnabled());
        fixture.In<QSpinBox>(1).setValue(20);
        QVERIFY(picture.Save());
        // Switches before the values that wait for them; those of other cameras stay.
        const QStringList kept{"Control0=Other|Gain|5", "Control1=Left|ExposureAuto|1",
                               "Control2=Left|Brightness|-64", "Control3=Left|Exposure|20"};
        QCOMPARE(fixture.Lines().filter("Control"), kept + QStringList("Control4="));
        QCOMPARE(camera.Value("Brightness"), -64);

        picture.Open();
        picture.btnDefaults->click();
        QCOMPARE(camera.Value("Exposure"), 157);
        QCOMPARE(camera.Value("ExposureAuto"), 3);
        QVERIFY(picture.Save());
        QCOMPARE(fixture.Core->State.Values.CameraControls,
                 kept.first(1).replaceInStrings("Control0=", ""));
    }

    // What belongs to one camera must not stay for another, nor be saved for it.
    void ClosingGivesTheCameraItsValuesBack_data() { Rows<bool>({{false}, {true}}); }
    void ClosingGivesTheCameraItsValuesBack() {
        const auto [otherCamera] = Row<bool>();
        PictureFixture fixture;
        TestCameraControls& camera = fixture.System.Controls;
        const QStringList before = fixture.Lines();
        fixture.In<QSpinBox>(0).setValue(-5);
        CameraFixture::Pick(fixture.In<QComboBox>(2), 0);
        fixture.In<QSpinBox>(1).setValue(9);
        fixture.In<QCheckBox>(3).setChecked(true);
        QCOMPARE(camera.Value("Exposure"), 9);
        QCOMPARE(camera.Value("0x00980999"), 1);
        if (otherCamera)
            fixture.Core->SelectDriver(1);
        else
            QTest::keyClick(&fixture.Picture, Qt::Key_Escape);
        QVERIFY(!fixture.Picture.isVisible());
        for (const CameraControl& former : Controls())
            // The automatic, which is on again, has the time to itself.
            QCOMPARE(camera.Value(former.Id), former.Id == "Exposure" ? 9 : former.Value);
        QCOMPARE(fixture.Lines(), before);
    }

    void ControlsAreInTheUsersWords() {
        PictureFixture fixture;
        QVERIFY(Captions(fixture.Picture).contains("Brightness:"));
        QVERIFY(Captions(fixture.Picture).contains("Flip && Turn"));
        fixture.In<QSpinBox>(0).setValue(33);
        fixture.Words.SetLanguage(Texts::Language::German);
        QVERIFY(Captions(fixture.Picture).contains("Belichtungszeit:"));
        QCOMPARE(fixture.In<QComboBox>(2).itemText(0), "von Hand");
        QCOMPARE(fixture.In<QSpinBox>(0).value(), 33);
        // Values are still given back after that.
        fixture.Picture.reject();
        QCOMPARE(fixture.System.Controls.Value("Brightness"), 10);
    }

    // By the operator, and by the automatic that rules the exposure meanwhile.
    void DriversOwnWindowChangesAsThisOneDoes_data() {
        const Rows<bool, bool, QStringList, int> row;  // left meanwhile, saved, lines, brightness
        row("saved", false, true, {"Control1=Left|0x00980999|1", "Control2=Left|Brightness|-20"},
            -20);
        row("closed", false, false, {"Control1=Left|Gain|7", "Control2=Left|Hue|7"}, 10);
        row("closed under it", true, false, {"Control1=Left|Gain|7", "Control2=Left|Hue|7"}, 10);
    }
    void DriversOwnWindowChangesAsThisOneDoes() {
        const auto [left, saved, lines, brightness] = Row<bool, bool, QStringList, int>();
        PictureFixture fixture;
        QList<CameraControl>& controls = fixture.System.Controls.Controls;
        CameraAdjusting& picture = fixture.Picture;
        QVERIFY(!picture.btnDriver->isVisible());
        picture.reject();
        fixture.System.Controls.OwnPages = [&] {
            if (left) fixture.Core->SelectDriver(1);
            controls[0].Value = -20;
            controls[1].Value = 99;
            controls[3].Value = 1;
        };
        picture.Open();
        QVERIFY(picture.btnDriver->isVisible());
        picture.btnDriver->click();
        if (saved) QVERIFY(picture.Save());
        picture.reject();
        QCOMPARE(controls[0].Value, brightness);
        QCOMPARE(controls[3].Value, saved ? 1 : 0);
        QCOMPARE(fixture.Lines().filter("Control").mid(1, 2), lines);
        if (saved) QCOMPARE(fixture.Lines().filter("Control").last(), "Control3=");
    }

    void EveryUsualControlHasAName() {
        const Texts words(Texts::Language::English);
        const QStringList ids = MakePlatform().Controls->KnownIds();
        QVERIFY(ids.contains("ExposureAuto"));
        for (const QString& id : ids)
            QVERIFY2(!words.Get("CameraControls", id).startsWith(u'?'), qPrintable(id));
    }

    void EveryWindowIsWholeAndNamed() {
        PictureFixture fixture;
        frmCam& window = fixture.Window;
        window.Picture.reject();
        fixture.System.Controls.OwnPages = [] {};
        fixture.System.Cameras.OwnPages = [](const auto& present) { return present; };
        for (SettingsWindow* each : std::initializer_list<SettingsWindow*>{
                 &window.Picture, &window.Format, &window.Sources}) {
            QCOMPARE(ClippedAnywhere(*each, fixture.Words).join("\n"), QString());
            each->hide();
            each->Open();
            QCoreApplication::processEvents();
            window.Sources.btnAdd->click();
            // What a camera's controls do is known to their captions alone.
            for (const ControlRow* row : window.Picture.Rows())
                for (QWidget* control : row->Widgets()) control->setToolTip("none");
            QCOMPARE(TabFaults(*each).join("\n"), QString());
        }
    }
};

QTEST_MAIN(TestCameraWindows)
#include "test_camera_windows.moc"
