#include "base/paths.h"
#include "camera/test_picture.h"
#include "support/data_rows.h"
#include "ui/settings/camera/camera_address.h"
#include "ui/settings/camera/camera_view.h"
#include "ui/settings/camera/control_row.h"
#include "ui/settings/camera/frm_cam.h"
#include "ui/settings/camera/path_field.h"
#include "ui/settings/folder_list.h"
#include "ui/settings_fixture.h"
#include "ui/texts/languages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

// The camera settings with the three windows behind their buttons, and the path chooser.

namespace {

// The camera settings of a program with two cameras of other makes plugged in.
class CameraFixture : public SettingsFixture {
  public:
    CameraFixture() {
        for (const char* name : {"Left", "Right"})
            System.Cameras.Devices << CaptureDevice{.Name = QString::fromLatin1(name),
                                                    .Connection = QString::fromLatin1(name),
                                                    .Input = "none",
                                                    .Address = QString::fromLatin1(name)};
        Write("");
    }

    Languages Tables{*Core, Words};
    frmCam Window{Around(), Tables, nullptr};
    // Opens the window of a settings file.
    void OpenWith(const QString& lines) {
        Write(lines);
        Core->RefreshDrivers();
        Core->LoadSettings();
        Window.Open();
    }
    // Picks an entry as a user does.
    static void Pick(QComboBox& list, int index) {
        list.setCurrentIndex(index);
        emit list.activated(index);
        QCoreApplication::processEvents();
    }
};

bool Read(const FolderList& list) {
    return QTest::qWaitFor([&] { return !list.Reading(); });
}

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
            {.Width = 640, .Height = 480, .Rate = 30, .PixelFormat = "yuyv422", .Rates = {15, 30}}};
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
    void SavesItsKeysInOrder() {
        CameraFixture fixture;
        frmCam& window = fixture.Window;
        window.Open();
        CameraFixture::Pick(*window.cbDriver, 1);
        window.chkPreview->click();
        window.chkCenter->click();
        window.Text5->setText(fixture.Folder.path());
        window.asFlatCheck1->click();
        window.asFlatTextBox1->setText("/no/such/archive");
        QVERIFY(window.Save());
        QCOMPARE(fixture.Lines(),
                 QStringList({"Path=" + Paths::WithSeparator(fixture.Folder.path()),
                              "Treiber=Right", "Preview=1", "StretchPreview=0", "CenterVideo=1",
                              "Archive=1", "ArchivePath=" + Paths::Native("/no/such/archive/")}));
        QCOMPARE(fixture.Core->State.Values.WorkPath, Paths::WithSeparator(fixture.Folder.path()));
    }

    void SaysWhichNamesCannotExist() {
        CameraFixture fixture;
        fixture.Core->PictureValues.Locale = QLocale("en_US");
        fixture.OpenWith("[Einstellungen]\nArchiveDays=7\nArchiveEvery=0\n");
        frmCam& camera = fixture.Window;
        frmArchive& window = camera.Archive;
        camera.asFlatCheck1->click();
        camera.asFlatTextBox1->setText("archive");
        emit camera.asFlatTextBox1->editingFinished();
        QTRY_VERIFY(camera.lblArchiveNote->text().startsWith("The system's date"));
        camera.btnArchive->click();
        QVERIFY(window.lblName->text().contains("3/4/2026-") && window.btnOther->isVisible());
        QCOMPARE(ClippedAnywhere(window, fixture.Words).join("\n"), QString());
        QCOMPARE(TabFaults(window).join("\n"), QString());
        window.btnOther->click();
        QVERIFY(window.lblName->text().contains("2026-03-04-") && !window.btnOther->isVisible());
        window.chkArchive->click();
        window.txtFolder->setText("/no/such/archive");
        emit window.txtFolder->editingFinished();
        QTRY_VERIFY(window.lblMissing->text().startsWith("This folder does not exist"));
        QVERIFY(window.Save());
        QVERIFY2(camera.asFlatCheck1->isChecked(), "saving the camera would undo it");
        QCOMPARE(fixture.Lines().join(u' '),
                 "ArchiveDays=7 ArchiveEvery=1 Archive=1 ArchivePath=" +
                     Paths::Native("/no/such/archive/") +
                     " ArchiveNames=iso ArchiveFolders=0 ArchiveMegabytes=0");
    }

    void ActsAtOnceAndCloseTakesItBack() {
        CameraFixture fixture;
        fixture.OpenWith("[Einstellungen]\nTreiber=Left\nStretchPreview=1\n");
        const QStringList before = fixture.Lines();
        const Settings& values = fixture.Core->State.Values;
        frmCam& window = fixture.Window;
        CameraFixture::Pick(*window.cbDriver, 1);
        for (QCheckBox* option : {window.chkPreview, window.chkStretch, window.chkCenter})
            option->click();
        // A picture made, or a slider moved, in the meantime takes nothing of it back.
        for (const bool loaded : {false, true}) {
            if (loaded) fixture.Core->LoadSettings();
            QCOMPARE(fixture.Core->DriverIndex(), 1);
            QVERIFY(values.Preview && !values.StretchPreview && values.CenterVideo);
            QVERIFY(fixture.Core->PictureValues.PreviewLock);
        }
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QVERIFY(!values.Preview && values.StretchPreview && !values.CenterVideo);
        QCOMPARE(fixture.Core->DriverIndex(), 0);
        QVERIFY(!fixture.Core->PictureValues.PreviewLock);
        QCOMPARE(fixture.Lines(), before);
    }

    void CameraOfTheSettingsStaysWithoutIt() {
        CameraFixture fixture;
        fixture.Write("[Einstellungen]\nTreiber=Gone\n");
        fixture.Core->LoadSettings();
        fixture.Window.Open();
        QVERIFY(fixture.Window.cbDriver->placeholderText().startsWith("Gone"));
        QVERIFY(fixture.Window.Save());
        QVERIFY(fixture.Lines().contains("Treiber=Gone"));
    }

    void MissingFolderOfThePicturesIsRefused() {
        CameraFixture fixture;
        frmCam& window = fixture.Window;
        window.Open();
        const QString missing = fixture.Folder.filePath("missing");
        window.Text5->setText(missing);
        QVERIFY(!window.Save());
        QVERIFY(fixture.Lines().isEmpty());
        QCOMPARE(window.focusWidget(), window.Text5);
        QVERIFY(window.lblNote->text().contains(missing));
    }

    void ChooserFindsItsWay() {
        SettingsFixture fixture;
        QDir(fixture.Folder.path()).mkpath("a/b");
        const auto in = [&](const QString& name) { return fixture.Folder.filePath(name); };
        frmPfad chooser(fixture.Words, nullptr);
        FolderList& list = *chooser.Dir1;
        chooser.Open(in("a/b/gone/deeper"), frmPfad::Purpose::Pictures);
        QVERIFY(Read(list));
        QCOMPARE(list.Path(), in("a/b"));
        QTest::keyClick(&list, Qt::Key_Backspace);
        QVERIFY(Read(list));
        QCOMPARE(list.Path(), in("a"));

        chooser.txtFolder->setText(Paths::Native(in("a/no")));
        QTest::keyClick(chooser.txtFolder, Qt::Key_Return);
        QVERIFY(Read(list) && chooser.isVisible());
        QVERIFY(chooser.lblNote->text().contains(Paths::Native(in("a/no"))));

        chooser.btnNew->click();
        auto* question = chooser.findChild<QInputDialog*>();
        question->setTextValue("new");
        question->accept();
        QVERIFY(Read(list));
        QCOMPARE(list.Path(), in("a/new"));
    }

    void CameraAndPathWindowsAreWholeAndNamed() {
        CameraFixture fixture;
        frmCam& window = fixture.Window;
        frmPfad& chooser = window.Chooser;
        window.Open();
        QCOMPARE(ClippedAnywhere(window, fixture.Words).join("\n"), QString());
        QCOMPARE(window.Text5->btnBrowse->text(), "…");
        // The buttons are a column of their own.
        QCOMPARE(TabFaults(window).join("\n"), "back to Source...");
        window.hide();
        window.Open();
        window.move(-30, -20);  // as when it grew while it got its frame
        fixture.Time.Advance(300);
        QVERIFY(window.screen()->availableGeometry().contains(window.frameGeometry()));
        window.asFlatTextBox1->btnBrowse->click();
        QVERIFY(Read(*chooser.Dir1));
        QCOMPARE(chooser.lblPurpose->text(), "For: Folder of the archive");
        const auto open = [&] { chooser.Open({}, frmPfad::Purpose::Publishing); };
        QCOMPARE(ClippedAnywhere(chooser, fixture.Words, open), QStringList());
        QCOMPARE(TabFaults(chooser).join("\n"), QString());
    }

    void AddressesComeApartAndTogether_data() {
        const Rows<QString, QStringList, QString, QString> row;  // last: as it is stored
        row("signs in it", "rtsp://me:p%40%2F%3A%23@cam", {"rtsp://cam", "me", "p@/:#"},
            "rtsp://me:•••@cam", "rtsp://me:p%40%2F%3A%23@cam");
        row("written plainly", "http://me:/?#%41%x@:@cam:80/a",
            {"http://cam:80/a", "me", "/?#A%x@:"}, "http://me:•••@cam:80/a",
            "http://me:%2F%3F%23%41%25x%40:@cam:80/a");
        row("sign of hundred", "rtsp://me:50%@[::1]/", {"rtsp://[::1]/", "me", "50%"},
            "rtsp://me:•••@[::1]/", "rtsp://me:50%25@[::1]/");
        row("a host with a port", "http://cam:8080/a@b", {"http://cam:8080/a@b", "", ""},
            "http://cam:8080/a@b", "http://cam:8080/a@b");
        row("a host with a password", "http://me:p@cam/a@b", {"http://cam/a@b", "me", "p"},
            "http://me:•••@cam/a@b", "http://me:p@cam/a@b");
        row("in the question", "http://cam/?user=me&password=pw&x=1#a",
            {"http://cam/?user=me&password=pw&x=1#a", "", ""},
            "http://cam/?user=me&password=•••&x=1#a", "http://cam/?user=me&password=pw&x=1#a");
        row("sign behind the host", "http://cam/a@b", {"http://cam/a@b", "", ""}, "http://cam/a@b",
            "http://cam/a@b");
    }
    void AddressesComeApartAndTogether() {
        const auto [address, parts, listed, stored] = Row<QString, QStringList, QString, QString>();
        const CameraAddress split = CameraAddress::Split(address);
        QCOMPARE(QStringList({split.Place, split.User, split.Password}), parts);
        QCOMPARE(CameraAddress::Encoded(address), stored);
        QCOMPARE(CameraAddress::Split(split.Joined()), split);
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
        for (const auto* caption : sources.findChildren<QLabel*>())
            if (caption->buddy() == sources.Form->txtAddress)
                QVERIFY(!QKeySequence::mnemonic(caption->text()).isEmpty());
        SourcesFixture::Type(*sources.Form->txtName, "Movie");
        // All of it in one field comes apart when the field is left.
        fixture.Add(0, "Yard", "http://you:/#%@yard/");
        QVERIFY(sources.lstCameras->currentItem()->text().endsWith("http://you:•••@yard/"));
        emit sources.Form->txtAddress->editingFinished();
        QCOMPARE(sources.Form->txtAddress->text(), "http://yard/");
        QCOMPARE(sources.Form->txtPassword->text(), "/#%");
        SourcesFixture::Type(*sources.Form->txtPassword, "a@b");
        QVERIFY(sources.Save());
        // The list ends behind the last, and the camera in use is followed to its new name.
        QCOMPARE(fixture.Lines(), QStringList({"Cam0=Movie|/tmp/a.mp4", "Cam1=Dots|test:64x48",
                                               "Cam2=Yard|http://you:a%40b@yard/",
                                               "Cam4=Stray|test:8x8", "Cam3=", "Treiber=Movie"}));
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
        SourcesFixture::Type(*fixture.Sources.Form->txtName, "Other");
        fixture.Sources.reject();
        QCOMPARE(fixture.Lines(), before);
    }

    void WrongSourcesAreRefused_data() {
        const Rows<int, QString, QString, QString> row;  // kind, name, address, text
        row("bar in the name", 0, "a|b", "rtsp://a/", "NameBar");
        row("name of another entry", 0, "Film", "rtsp://a/", "NameTaken");
        row("no host", 0, "a", "rtsp://", "AddressMissing");
        row("no size", 2, "a", "640", "BadSize");
        row("too long for the file", 1, "a", QString(254, 'x'), "TooLong");
    }
    void WrongSourcesAreRefused() {
        const auto [kind, name, address, key] = Row<int, QString, QString, QString>();
        SourcesFixture fixture(three);
        CameraSources& sources = fixture.Sources;
        fixture.Add(kind, name, address);
        sources.lstCameras->setCurrentRow(0);
        QVERIFY(!sources.Save());
        QCOMPARE(sources.lstCameras->currentRow(), 3);
        QCOMPARE(sources.lblNote->text().left(12),
                 fixture.Words.Get("CameraSources", key).arg(name).left(12));
        QVERIFY(!fixture.Lines().join(' ').contains("Cam3"));
    }

    void TryingOutShowsThePictureOrTheFault() {
        SourcesFixture fixture("");
        const QLabel& state = *fixture.Sources.Live->lblState;
        fixture.Add(2, "New", "64x48");
        fixture.Sources.btnTry->click();
        QTRY_COMPARE(state.text(), "The camera works: 64 x 48 pixels.");
        fixture.Add(1, "Film", "/no/such/film.mp4");
        fixture.Sources.btnTry->click();
        QTRY_COMPARE(state.text(), "This file does not exist.");
    }

    void FormatOfAnotherCameraIsKept() {
        FormatFixture fixture("800x600@7.5");
        CameraFormat& format = fixture.Window.Format;
        QCOMPARE(format.cbSize->currentText(), "800 x 600 (not offered: the nearest is taken)");
        QCOMPARE(format.cbRate->currentText(), "7.5 (not offered: the nearest is taken)");
        QVERIFY(format.Save());
        QCOMPARE(fixture.Setting("Einstellungen", "CaptureFormat"), "800x600@7.5");
        format.Open();
        CameraFixture::Pick(*format.cbSize, 1);
        CameraFixture::Pick(*format.cbRate, 2);
        QVERIFY(format.Save());
        QCOMPARE(fixture.Lines().filter("Format"), QStringList("CaptureFormat=640x480@15"));
    }

    void FormatIsChosenInTheDriversOwnWindow_data() {
        const Rows<bool, QString, QString> row;  // left meanwhile, size, saved
        row("nearest", false, "640 x 480", "640x480@15");
        row("closed under it", true, "1280 x 720", "1280x720@5");
    }
    void FormatIsChosenInTheDriversOwnWindow() {
        const auto [left, size, saved] = Row<bool, QString, QString>();
        FormatFixture fixture("1280x720@5", [&](const std::optional<CaptureFormat>&) {
            if (left) fixture.Window.reject();
            return CaptureFormat(660, 500, 20, "", false);
        });
        CameraFormat& format = fixture.Window.Format;
        format.btnDriver->click();
        QCOMPARE(format.cbSize->currentText(), size);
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
        fixture.In<QSpinBox>(1).setValue(20);
        QVERIFY(!picture.btnDriver->isVisible());
        // What is changed in the driver's own window is kept with the rest.
        camera.OwnPages = [&camera] { camera.Controls[3].Value = 1; };
        picture.btnDriver->click();
        QVERIFY(picture.Save());
        // Switches before the values that wait for them; those of other cameras stay.
        const QStringList kept{"Control0=Other|Gain|5", "Control1=Left|ExposureAuto|1",
                               "Control2=Left|0x00980999|1", "Control3=Left|Brightness|-64",
                               "Control4=Left|Exposure|20"};
        QCOMPARE(fixture.Lines().filter("Control"), kept + QStringList("Control5="));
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
