// Selections as files in the main window: a saved selection opens to the same records and tables,
// gives rotorsheet the data sheet the preview shows, a refused file changes nothing, a change is
// never lost without a question, and the results reach the clipboard and a CSV file as the tables
// show them.

#include "apply_language.h"
#include "data_sheet_page.h"
#include "daten_grid.h"
#include "form_rot_leakage.h"
#include "main_window_fixture.h"
#include "num_edit.h"
#include "number_separators.h"
#include "options_values.h"
#include "recent_files.h"
#include "recording_canvas.h"
#include "results_text.h"
#include "save_question_dialog.h"
#include "selection_commands.h"
#include "selection_file_writer.h"
#include "selection_pages.h"
#include "sheet_job.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>

#include <atomic>
#include <bit>
#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmarsund {
namespace {

using namespace velmarsund::testing;
using rotorsheet::Json;

// Comparing the bit patterns instead of the doubles makes EXPECT_EQ tell -0.0 from 0.0 and treat
// two NaNs with identical bits as equal, which operator== on double does not.
std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// kAirStreamFields pairs a member pointer with a printable name, so one loop checks every field of
// a state and a mismatch reports the given state name, the field's name and both values.
void ExpectSameState(const AirStreamState& a, const AirStreamState& b, const char* name) {
    for (const AirStreamField& f : kAirStreamFields)
        EXPECT_EQ(Bits(a.*f.member), Bits(b.*f.member))
            << name << "." << f.name << ": " << a.*f.member << " " << b.*f.member;
}

// Every input and result of a record, to the last bit.
void ExpectSameRecord(const TDatenRWT& a, const TDatenRWT& b) {
    // The kinds, matrix, sizes and class label are compared with ==; only the doubles further down
    // go through Bits.
    EXPECT_EQ(a.Status, b.Status);
    EXPECT_EQ(a.HumidityKind, b.HumidityKind);
    EXPECT_EQ(a.VolumeKind, b.VolumeKind);
    EXPECT_EQ(a.MatrixType, b.MatrixType);
    EXPECT_EQ(a.Diameter, b.Diameter);
    EXPECT_EQ(a.WheelDepth, b.WheelDepth);
    EXPECT_EQ(a.HClassLabel, b.HClassLabel);
    ExpectSameState(a.State11, b.State11, "State11");
    ExpectSameState(a.State12, b.State12, "State12");
    ExpectSameState(a.State21, b.State21, "State21");
    ExpectSameState(a.State22, b.State22, "State22");
    // Only the doubles listed here are compared, together with the four states above; a member of
    // TDatenRWT missing from this list goes unchecked.
    for (double TDatenRWT::*member : std::initializer_list<double TDatenRWT::*>{
             &TDatenRWT::AirPressure, &TDatenRWT::FoilThickness, &TDatenRWT::ProfileHeight,
             &TDatenRWT::ProfilePitch, &TDatenRWT::Speed, &TDatenRWT::DeltaP1, &TDatenRWT::DeltaP2,
             &TDatenRWT::FaceVelocity1, &TDatenRWT::SensibleHeat1, &TDatenRWT::LatentHeat2,
             &TDatenRWT::WaterTransfer1, &TDatenRWT::TempEff1, &TDatenRWT::HumEff2, &TDatenRWT::AhriTotal1,
             &TDatenRWT::TotalHeat2, &TDatenRWT::Condensate1, &TDatenRWT::EnergyEff,
             &TDatenRWT::TempEffBalanced})
        EXPECT_EQ(Bits(a.*member), Bits(b.*member)) << a.*member << " " << b.*member;
}

// The tests use window_, seams_, StartWindow, Calculate and Get from MainWindowFixture; seams_
// records the messages and dialogs the window would show, and seams_.onDialog answers a dialog
// with the int it returns.
class SelectionWindowTest : public MainWindowFixture {
  protected:
    // Opening a file or applying options changes the program-wide separators (the format-1 test
    // reads them back through ProgramSeparators), so they are set back to point decimal and comma
    // thousands after every test.
    void TearDown() override {
        MainWindowFixture::TearDown();
        SetProgramSeparators({QLatin1Char('.'), QLatin1Char(',')});
    }

    // The window's selection commands: save, open, the modified state, the current file path and
    // the recent files.
    TSelectionCommands& Commands() { return window_->SelectionCommands(); }
    // Every file a test writes lives in dir_, so nothing is left behind once the temporary folder
    // goes with the fixture.
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // Types into a field as the user does, then commits with Enter.
    void Enter(const char* name, const QString& text) {
        // selectAll makes the typed text replace the field's value instead of being inserted into
        // it; Return commits it, which is what updates the records and the caption's change mark.
        auto* field = Get<TNumEditBase>(*window_, name);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // The seasons option has to be switched on before the seasons button gives the winter and
    // summer view that the summer fields and columns need.
    void ShowSummer() {
        Get<QAction>(*window_, "Menu_Optionen_UseSeasons")->trigger();
        Get<QToolButton>(*window_, "Button_Seasons")->click();
        ASSERT_EQ(window_->GetSeasonView(), SeasonView::WinterAndSummer);
    }

    // What the window's four tables show, cell by cell.
    std::vector<QString> Grids() {
        std::vector<QString> cells;
        for (const char* name :
             {"Tabelle_Lufteintritt", "Tabelle_w_dp", "Tabelle_Luftaustritt", "Tabelle_Prozessdaten"}) {
            const auto* grid = Get<TDatenGrid>(*window_, name);
            for (int row = 0; row < grid->RowCount(); ++row)
                for (int col = 0; col < grid->ColCount(); ++col)
                    cells.push_back(grid->Cell(col, row));
        }
        return cells;
    }

    // These are the bytes a save would write, read as UTF-8; equal text before and after an action
    // shows that no input of the selection changed.
    QString SelectionText() { return QString::fromUtf8(SelectionFileBytes(window_->CurrentSelection())); }

    // Raw bytes make damaged, foreign or out-of-range files possible; the QFile closes when it
    // leaves scope, so the data is on disk before the test opens it.
    void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // One temporary folder for each test, removed with it.
    QTemporaryDir dir_;
};

// A selection in inch-pound units with typed values that no unit converts to round numbers.
void SetUpInchPound(SelectionWindowTest& t, TFormRotor& w,
                    const std::function<void(const char*, const QString&)>& enter) {
    // The separators are applied with the options before typing, so "10,3" is read with comma as
    // the decimal separator and means 10.3; TearDown sets the separators back.
    TOptionsValues options;
    options.unitSystem = UnitSystem::IP;
    options.humidityKind = 1;
    options.airVolumeKind = 1;
    options.airPressure = 987.5;
    options.separators = {QLatin1Char(','), QLatin1Char('.')};
    options.useAhriEffectiveness = true;
    options.totalEffectiveness = true;
    w.ApplyOptions(options);
    enter("Edit_Temp11", QStringLiteral("10,3"));
    enter("Edit_Feuchte11", QStringLiteral("7,7"));
    enter("Edit_SVol21", QStringLiteral("5123"));
    enter("Edit_Temp11_S", QStringLiteral("91,3"));
    enter("Edit_Feuchte21_S", QStringLiteral("55,5"));
    (void)t;
}

// Both unit systems run in a fresh window each: inputs, Calculate, then save, New, reopen and
// Calculate again must give the same records to the bit and the same table texts.
TEST_F(SelectionWindowTest, SavedAndOpenedGivesBitIdenticalRecordsAndTheSameTables) {
    for (const bool inchPound : {false, true}) {
        SCOPED_TRACE(inchPound ? "IP" : "SI");
        // Each pass starts its own window; the end of the pass destroys it and restores the
        // separators, so the SI pass leaves nothing behind for the inch-pound pass.
        StartWindow();
        ShowSummer();
        if (inchPound) {
            SetUpInchPound(*this, *window_, [this](const char* f, const QString& t) { Enter(f, t); });
            // The inch-pound pass also changes the rotor profile, so the profile has to come back
            // from the file as well.
            Get<QComboBox>(*window_, "Combo_Rotorprofil")->setCurrentIndex(0);
        } else {
            Enter("Edit_Temp11", QStringLiteral("-13.37"));
            Enter("Edit_Feuchte21", QStringLiteral("33.3"));
            Enter("Edit_SVol11_S", QStringLiteral("8765"));
            Enter("Edit_Rad", QStringLiteral("1700"));
        }
        // The summer caption is set directly on its line edit and checked again after reopening.
        Get<QLineEdit>(*window_, "Edit_Sommer")->setText(QStringLiteral("Summer 2026"));
        Calculate();
        // When the results are not valid, the first recorded message is printed to show why.
        ASSERT_TRUE(window_->ResultsValid())
            << (seams_.messages.empty() ? "" : seams_.messages[0].text.toStdString());
        const TDatenRWT winter = window_->WinterRecord();
        const TDatenRWT summer = window_->SummerRecord();
        const std::vector<QString> grids = Grids();
        const QString saved = SelectionText();
        // A successful save clears the change mark, which is why New below asks nothing.
        ASSERT_TRUE(Commands().SaveTo(Path("a.vrsel")));
        EXPECT_FALSE(Commands().Modified());

        // Another selection in between, then the file again.
        Get<QAction>(*window_, "Menu_Datei_Neu")->trigger();
        EXPECT_TRUE(seams_.dialogs.empty()) << "nothing to ask: the selection was saved";
        EXPECT_NE(Grids(), grids);
        EXPECT_EQ(window_->GetUnitSystem(), UnitSystem::SI);
        ASSERT_TRUE(Commands().OpenFile(Path("a.vrsel")));
        // Opening restores inputs only; the selection text must already equal the saved text, and
        // the records are compared only after a new Calculate.
        EXPECT_FALSE(window_->ResultsValid()) << "results wait for Calculate";
        EXPECT_FALSE(Commands().Modified());
        EXPECT_EQ(SelectionText(), saved);
        Calculate();
        ASSERT_TRUE(window_->ResultsValid());
        // Bit-equal records show that writing the numbers as text and reading them back loses no
        // digit.
        ExpectSameRecord(window_->WinterRecord(), winter);
        ExpectSameRecord(window_->SummerRecord(), summer);
        EXPECT_EQ(Grids(), grids);
        EXPECT_EQ(window_->SummerCaption(), QStringLiteral("Summer 2026"));
        EXPECT_TRUE(seams_.messages.empty());
        // The window goes before the separators are reset, so the next pass starts with a new
        // window and point decimals.
        window_.reset();
        SetProgramSeparators({QLatin1Char('.'), QLatin1Char(',')});
    }
}

// German texts and a note with umlauts and a comma go through the file; the preview drawn in the
// window and the page the sheet library prepares from the saved file must issue the same drawing
// operations.
TEST_F(SelectionWindowTest, ASavedSelectionGivesRotorsheetTheDataSheetThePreviewShows) {
    StartWindow();
    ApplyLanguage(Language::German);
    ShowSummer();
    SetUpInchPound(*this, *window_, [this](const char* f, const QString& t) { Enter(f, t); });
    // DataSheetNotes gives access to the window's own notes, so writing element 0 changes the
    // first note of the selection that is then saved.
    window_->DataSheetNotes()[0] = QStringLiteral("Lüftungsgerät 3, Dach");
    Calculate();
    ASSERT_TRUE(window_->ResultsValid());
    ASSERT_TRUE(Commands().SaveTo(Path("sheet.vrsel")));
    RecordingCanvas shown;
    // The preview is recorded from the values of the calculated selection, the same state that the
    // save just wrote.
    DrawDataSheet(shown, DataSheetValuesOf(window_->CalculatedForPages()));

    QFile file(Path("sheet.vrsel"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The saved file is read as JSON, turned into a sheet request and prepared; exactly one page
    // is expected.
    const rotorsheet::PreparedSheet sheet =
        rotorsheet::PrepareSheet(rotorsheet::ReadSheetRequest(Json::parse(file.readAll().toStdString())));
    ASSERT_EQ(sheet.pages.size(), 1u);
    RecordingCanvas written;
    sheet.pages[0](written, 0);
    // More than 100 texts shows that the preview drew a real data sheet, so equal operations
    // cannot come from two nearly empty drawings.
    EXPECT_GT(shown.Texts().size(), 100u);
    EXPECT_TRUE(shown.Operations() == written.Operations()) << "window:\n"
                                                            << shown.Dump().toStdString() << "\nrotorsheet:\n"
                                                            << written.Dump().toStdString();

    // And the program itself takes the file as it is.
    QProcess rotorsheet;
    // The external program gets the saved file and -o with the PDF path; waitForFinished gives up
    // after 60000 ms, 60 seconds, and a nonzero exit prints the program's standard error.
    rotorsheet.start(QStringLiteral(ROTORSHEET_PATH),
                     {Path("sheet.vrsel"), QStringLiteral("-o"), Path("sheet.pdf")});
    ASSERT_TRUE(rotorsheet.waitForFinished(60000));
    EXPECT_EQ(rotorsheet.exitCode(), 0) << rotorsheet.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(Path("sheet.pdf")));
}

// A fixture file of format 1 must open: both seasons shown, profile E20, a summer temperature of
// 32 and comma as decimal separator, taken from the file, while the language stays English.
TEST_F(SelectionWindowTest, AFileOfFormatOneOpens) {
    StartWindow();
    ASSERT_TRUE(Commands().OpenFile(QStringLiteral(SELECTION_FIXTURES "/format-1.vrsel")));
    EXPECT_EQ(window_->GetSeasonView(), SeasonView::WinterAndSummer);
    EXPECT_EQ(window_->ProfileText(), QStringLiteral("E20"));
    EXPECT_EQ(Get<TNumEdit>(*window_, "Edit_Temp11_S")->text(), QStringLiteral("32"));
    EXPECT_EQ(ProgramSeparators().decimal, QLatin1Char(','));
    EXPECT_EQ(CurrentLanguage(), Language::English) << "a file does not set the language";
    EXPECT_EQ(window_->BasisSettings().header[1], QStringLiteral("10.12.2026"));
}

// After a save and one more edit the window is marked changed; each refused file must then leave
// the selection, the starred caption, the current path and the recent files just as they were.
TEST_F(SelectionWindowTest, ARefusedFileIsNamedWithItsFieldAndChangesNothing) {
    StartWindow();
    Enter("Edit_Temp11", QStringLiteral("-14"));
    ASSERT_TRUE(Commands().SaveTo(Path("kept.vrsel")));
    Enter("Edit_Temp21", QStringLiteral("23"));
    const QString before = SelectionText();
    const QString caption = window_->windowTitle();
    ASSERT_TRUE(caption.startsWith(QStringLiteral("kept.vrsel* - ")));

    struct Case {
        const char* name;
        QByteArray bytes;
        const char* named; // what the message names
    };
    // The cases: truncated JSON, JSON with a foreign "name" key, format 7, an air pressure outside
    // 600 to 1100, and a nested summer temperature whose message names it by its dotted path. The
    // last two have no "Format" key and still get as far as the field checks.
    const Case cases[] = {
        {"damaged.vrsel", QByteArray(R"({"Format":1,"Height":2000,"Width")"), "damaged"},
        {"foreign.vrsel", QByteArray(R"({"name":"velmarsund","dependencies":{}})"), "\"name\""},
        {"newer.vrsel", QByteArray(R"({"Format":7,"Height":2000,"Width":2000})"), "format 7"},
        {"pressure.vrsel", QByteArray(R"({"Height":2000,"Width":2000,"AirPressure":1500})"),
         "\"AirPressure\" must lie between 600 and 1100"},
        {"summer.vrsel", QByteArray(R"({"Height":2000,"Width":2000,"Summer":{"State21":{"Temp":99}}})"),
         "\"Summer.State21.Temp\""},
    };
    for (const Case& c : cases) {
        // Each file is written fresh and the messages cleared, so exactly one error is expected
        // per case.
        WriteFile(Path(c.name), c.bytes);
        seams_.messages.clear();
        EXPECT_FALSE(Commands().OpenFile(Path(c.name), false)) << c.name;
        ASSERT_EQ(seams_.messages.size(), 1u) << c.name;
        EXPECT_EQ(seams_.messages[0].kind, MessageKind::Error);
        // The message starts with the file name only, not the full path, followed by the part that
        // names the field or reason.
        EXPECT_TRUE(
            seams_.messages[0].text.startsWith(QStringLiteral("The selection \"") + QLatin1String(c.name)))
            << seams_.messages[0].text.toStdString();
        EXPECT_TRUE(seams_.messages[0].text.contains(QString::fromUtf8(c.named)))
            << seams_.messages[0].text.toStdString();
        EXPECT_EQ(SelectionText(), before) << c.name;
        EXPECT_EQ(window_->windowTitle(), caption) << c.name;
        EXPECT_EQ(Commands().FilePath(), Path("kept.vrsel"));
        // A refused file must not enter the recent files.
        EXPECT_FALSE(Commands().RecentFiles().contains(Path(c.name)));
    }

    // In the user's language.
    ApplyLanguage(Language::German);
    seams_.messages.clear();
    EXPECT_FALSE(Commands().OpenFile(Path("pressure.vrsel"), false));
    ASSERT_EQ(seams_.messages.size(), 1u);
    EXPECT_EQ(seams_.messages[0].text,
              QStringLiteral("Die Auswahl „pressure.vrsel“ kann nicht geöffnet werden.\n"
                             "Das Feld „AirPressure“ muss zwischen 600 und 1100 liegen.\n"
                             "Das Fenster behält die angezeigte Auswahl."));
}

// A named pipe, a symbolic link to /dev/zero and a folder, each named like a selection file, must
// be refused at once with the general message while the window stays visible.
TEST_F(SelectionWindowTest, APipeAFolderOrADeviceNamedAtStartIsRefusedWithoutWaiting) {
    // As at a start with FILE named: the window is shown, then the file is opened.
    StartWindow();
    const QString pipe = Path("pipe.vrsel");
    // mkfifo makes a named pipe readable and writable by the owner only (mode 0600); a blocking
    // open of it for reading waits until a writer opens it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Path("device.vrsel")));
    QDir(dir_.path()).mkdir(QStringLiteral("folder.vrsel"));
    const QString before = SelectionText();
    // The same message text is expected for all three cases, so none of them names a field.
    for (const char* name : {"pipe.vrsel", "device.vrsel", "folder.vrsel"}) {
        // Should opening wait for a writer, one comes after a while, so that the test ends and fails.
        std::atomic<bool> done{false};
        std::atomic<bool> rescued{false};
        // The thread checks done every 50 ms, up to 100 times, about five seconds; only if the
        // open still has not returned does it set rescued and open the pipe for writing, which
        // releases a reader waiting on the pipe.
        std::thread writer([&] {
            for (int i = 0; i < 100 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (done) return;
            rescued = true;
            // With O_NONBLOCK, opening a pipe for writing fails at once when no reader has it
            // open, so the descriptor is closed only when one was returned.
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        });
        seams_.messages.clear();
        const bool opened = Commands().OpenFile(Path(name), false);
        // done is set only once OpenFile has returned, so the thread ends within one 50 ms step
        // and can be joined.
        done = true;
        writer.join();
        // rescued true means OpenFile waited for the pipe's writer instead of refusing the file.
        EXPECT_FALSE(rescued) << name << ": the window waited for a writer";
        EXPECT_FALSE(opened) << name;
        EXPECT_TRUE(window_->isVisible());
        ASSERT_EQ(seams_.messages.size(), 1u) << name;
        EXPECT_EQ(seams_.messages[0].text, QStringLiteral("The selection \"") + QLatin1String(name) +
                                               QStringLiteral("\" cannot be opened.\n"
                                                              "The file is damaged or is no selection file.\n"
                                                              "The window keeps the selection it shows."));
        EXPECT_EQ(SelectionText(), before);
        EXPECT_FALSE(Commands().RecentFiles().contains(Path(name)));
    }
}

// Separators the program does not offer and texts over their length limits must be refused, and
// the message must name the field, with an index for array elements.
TEST_F(SelectionWindowTest, InvisibleSeparatorsAndOverlongTextsInAFileAreRefusedWithTheField) {
    StartWindow();
    const QString before = SelectionText();
    struct Case {
        QByteArray bytes;
        const char* reason;
    };
    // 1 << 20 is 1048576 bytes of 'x'; the notes case takes 900000 of them, far over the
    // 300-character limit, while the header and caption cases are exactly one over, 301 and 101.
    const QByteArray line(1 << 20, 'x');
    // Each separator case carries one character outside the three allowed, ".", "," and "'".
    const Case cases[] = {
        {R"({"Height":2000,"Width":2000,"DecimalSeparator":"\u200B"})",
         "The field \"DecimalSeparator\" must be one of: \".\", \",\", \"'\"."},
        {R"({"Height":2000,"Width":2000,"DecimalSeparator":"\u00AD"})",
         "The field \"DecimalSeparator\" must be one of"},
        {R"({"Height":2000,"Width":2000,"ThousandSeparator":"\u0301"})",
         "The field \"ThousandSeparator\" must be one of"},
        {R"({"Height":2000,"Width":2000,"Header":[")" + QByteArray(301, 'x') + R"("]})",
         "The field \"Header[0]\" is longer than 300 characters."},
        {R"({"Height":2000,"Width":2000,"Notes":["a",")" + line.left(900000) + R"("]})",
         "The field \"Notes[1]\" is longer than 300 characters."},
        {R"({"Height":2000,"Width":2000,"WinterCaption":")" + QByteArray(101, 'x') + R"("})",
         "The field \"WinterCaption\" is longer than 100 characters."},
    };
    int i = 0;
    for (const Case& c : cases) {
        // The files are named case.vrsel1 to case.vrsel6, so the name does not end in .vrsel; the
        // fourth is the header case, opened again in German below.
        const QString path = Path("case.vrsel") + QString::number(++i);
        WriteFile(path, c.bytes);
        seams_.messages.clear();
        EXPECT_FALSE(Commands().OpenFile(path, false)) << c.reason;
        ASSERT_EQ(seams_.messages.size(), 1u);
        EXPECT_TRUE(seams_.messages[0].text.contains(QString::fromUtf8(c.reason)))
            << seams_.messages[0].text.toStdString();
        EXPECT_EQ(SelectionText(), before);
    }
    ApplyLanguage(Language::German);
    seams_.messages.clear();
    EXPECT_FALSE(Commands().OpenFile(Path("case.vrsel4"), false));
    ASSERT_EQ(seams_.messages.size(), 1u);
    EXPECT_TRUE(
        seams_.messages[0].text.contains(QStringLiteral("Das Feld „Header[0]“ ist länger als 300 Zeichen.")))
        << seams_.messages[0].text.toStdString();
}

// A 2400 wheel in a 2000 by 2000 housing still opens, but the window holds 1880, reports both
// values in an Information message and counts the selection as changed, because it no longer
// equals the file.
TEST_F(SelectionWindowTest, AWheelTooLargeForTheHousingIsReportedAndMarked) {
    StartWindow();
    WriteFile(Path("large.vrsel"), QByteArray(R"({"Height":2000,"Width":2000,"Diameter":2400})"));
    ASSERT_TRUE(Commands().OpenFile(Path("large.vrsel"), false));
    EXPECT_EQ(window_->WinterRecord().Diameter, 1880);
    ASSERT_EQ(seams_.messages.size(), 1u);
    EXPECT_EQ(seams_.messages[0].kind, MessageKind::Information);
    EXPECT_TRUE(
        seams_.messages[0].text.contains(QStringLiteral("Diameter: 2400 in the file, 1880 in the window")));
    EXPECT_TRUE(Commands().Modified()) << "the window does not show what the file holds";
    EXPECT_TRUE(window_->windowTitle().startsWith(QStringLiteral("large.vrsel* - ")));
}

// The caption is the program name alone without a file, "name - program" once saved, and gets a
// star after the name while the selection differs from the saved one.
TEST_F(SelectionWindowTest, CaptionShowsTheFileAndTheChangeMark) {
    StartWindow();
    const QString program = QStringLiteral("Velmarsund Rotor - Regenerative Rotating Heat Exchanger");
    EXPECT_EQ(window_->windowTitle(), program);
    ASSERT_TRUE(Commands().SaveTo(Path("Nord 7.vrsel")));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Nord 7.vrsel - ") + program);
    Enter("Edit_SVol11", QStringLiteral("9000"));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Nord 7.vrsel* - ") + program);
    // Typing the saved value again removes the star, so the change mark comes from comparing the
    // selection with the saved one, not from a flag set on any edit.
    Enter("Edit_SVol11", QStringLiteral("10000"));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Nord 7.vrsel - ") + program)
        << "back as saved: no change";
    // Changes outside the fields count as well: the notes, once the window is active again.
    window_->DataSheetNotes()[2] = QStringLiteral("note");
    // Notes are changed through the reference without any field; the test calls UpdateCaption
    // itself before reading Modified.
    Commands().UpdateCaption();
    EXPECT_TRUE(Commands().Modified());
    // Save from the menu writes to the current file and clears the mark; a language change then
    // retranslates the caption without marking a change.
    Get<QAction>(*window_, "Menu_Datei_Speichern")->trigger();
    EXPECT_FALSE(Commands().Modified());
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Nord 7.vrsel - ") + program);
    ApplyLanguage(Language::German);
    EXPECT_TRUE(window_->windowTitle().startsWith(QStringLiteral("Nord 7.vrsel - Velmarsund Rotor - ")));
    EXPECT_FALSE(Commands().Modified()) << "the language is no change of the selection";
}

// After a save and one edit, each command that would drop the change must ask first, and the
// answer decides what happens.
TEST_F(SelectionWindowTest, TheQuestionBeforeAChangeIsLost) {
    StartWindow();
    ASSERT_TRUE(Commands().SaveTo(Path("q.vrsel")));
    Enter("Edit_Temp11", QStringLiteral("-5"));
    // answer() clears the recorded dialogs and installs a handler that checks for the save
    // question naming q.vrsel and returns the given result; it removes itself, so only the next
    // dialog is answered.
    const auto answer = [this](int result) {
        seams_.dialogs.clear();
        seams_.onDialog = [this, result](QDialog& d) {
            auto* question = qobject_cast<TSaveQuestionDialog*>(&d);
            EXPECT_NE(question, nullptr);
            if (question) {
                EXPECT_EQ(
                    question->TextLabel()->text(),
                    QStringLiteral("The selection \"q.vrsel\" has changes that are not saved. Save them?"));
            }
            seams_.onDialog = nullptr;
            return result;
        };
    };

    // New: Cancel keeps everything, Don't save starts anew.
    answer(TSaveQuestionDialog::Cancel);
    // Cancel keeps -5 and the file; Discard starts anew with -12 and no file.
    Get<QAction>(*window_, "Menu_Datei_Neu")->trigger();
    EXPECT_EQ(seams_.dialogs.size(), 1u);
    EXPECT_EQ(window_->WinterRecord().State11.Temp, -5);
    EXPECT_EQ(Commands().FilePath(), Path("q.vrsel"));
    answer(TSaveQuestionDialog::Discard);
    Get<QAction>(*window_, "Menu_Datei_Neu")->trigger();
    EXPECT_EQ(window_->WinterRecord().State11.Temp, -12);
    EXPECT_EQ(Commands().FilePath(), QString());

    // Open: Save writes the changes first.
    ASSERT_TRUE(Commands().OpenFile(Path("q.vrsel"), false));
    Enter("Edit_Temp11", QStringLiteral("-7"));
    WriteFile(Path("other.vrsel"), QByteArray(R"({"Height":2000,"Width":2000})"));
    answer(TSaveQuestionDialog::Save);
    ASSERT_TRUE(Commands().OpenFile(Path("other.vrsel")));
    EXPECT_EQ(seams_.dialogs.size(), 1u);
    ASSERT_TRUE(Commands().OpenFile(Path("q.vrsel")));
    EXPECT_EQ(window_->WinterRecord().State11.Temp, -7) << "saved by the answer";

    // A recent file asks as well.
    Enter("Edit_Temp11", QStringLiteral("-8"));
    answer(TSaveQuestionDialog::Cancel);
    // Entry 1 is the second recent file; Cancel leaves q.vrsel open with its change.
    Commands().Menu_Datei_Zuletzt[1]->trigger();
    EXPECT_EQ(seams_.dialogs.size(), 1u);
    EXPECT_EQ(Commands().FilePath(), Path("q.vrsel"));

    // Closing: Cancel keeps the window open; Don't save closes it.
    answer(TSaveQuestionDialog::Cancel);
    // QWidget::close returns false when closing was refused; Cancel keeps the window, Discard
    // closes it after one question.
    EXPECT_FALSE(window_->close());
    EXPECT_TRUE(window_->isVisible());
    answer(TSaveQuestionDialog::Discard);
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(seams_.dialogs.size(), 1u);
}

// What a new start shows depends on the answer given when the last window closed and on whether
// the file still holds what was kept then.
TEST_F(SelectionWindowTest, TheNextStartShowsWhatTheUserLastKept) {
    const QString program = QStringLiteral(" - Velmarsund Rotor - Regenerative Rotating Heat Exchanger");
    // The handler answers every dialog during close with the same value and is removed afterwards.
    const auto closeAnswering = [this](int answer) {
        seams_.onDialog = [answer](QDialog&) { return answer; };
        EXPECT_TRUE(window_->close());
        seams_.onDialog = nullptr;
    };
    struct Case {
        const char* what;
        int answer;             // to the question at the end
        bool editFileMeanwhile; // the file changes on disk before the next start
        double temperature;     // at the next start
        bool named;             // the caption names the file
    };
    // Discard brings back -4 under the file's name, Save brings back -9 under it; if the file was
    // rewritten elsewhere, the next start shows the kept -4 with no file.
    const Case cases[] = {
        {"don't save: the file as saved, under its name", TSaveQuestionDialog::Discard, false, -4, true},
        {"save: the changes, under the file's name", TSaveQuestionDialog::Save, false, -9, true},
        {"the file changed meanwhile: the inputs kept, in no file", TSaveQuestionDialog::Discard, true, -4,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings folder is removed before each case, so no case sees inputs or recent files
        // of the one before.
        QDir(TIniDatei::AppDataFolder()).removeRecursively();
        StartWindow();
        Enter("Edit_Temp11", QStringLiteral("-4"));
        ASSERT_TRUE(Commands().SaveTo(Path("AHU-1.vrsel")));
        Enter("Edit_Temp11", QStringLiteral("-9"));
        closeAnswering(c.answer);
        // The second window saves -2, then -4, then the file is overwritten with other content;
        // this close asks nothing because the window's selection was saved.
        if (c.editFileMeanwhile) {
            window_.reset();
            StartWindow();
            Enter("Edit_Temp11", QStringLiteral("-2"));
            ASSERT_TRUE(Commands().SaveTo(Path("AHU-1.vrsel")));
            Enter("Edit_Temp11", QStringLiteral("-4"));
            // another copy of the program wrote the file; this one closes on its own inputs
            ASSERT_TRUE(Commands().SaveTo(Path("AHU-1.vrsel")));
            WriteFile(Path("AHU-1.vrsel"), QByteArray(R"({"Height":2000,"Width":2000})"));
            EXPECT_TRUE(window_->close());
        }
        window_.reset();
        StartWindow();
        // The temperature is checked both in the record and in the text of its field.
        EXPECT_EQ(window_->WinterRecord().State11.Temp, c.temperature);
        EXPECT_EQ(Get<TNumEditBase>(*window_, "Edit_Temp11")->text(), QString::number(c.temperature));
        EXPECT_EQ(Commands().FilePath(),
                  c.named ? QFileInfo(Path("AHU-1.vrsel")).absoluteFilePath() : QString());
        EXPECT_EQ(window_->windowTitle().startsWith(QStringLiteral("AHU-1.vrsel") + program), c.named)
            << window_->windowTitle().toStdString();
        // A start from the settings always begins unmarked, with or without a file.
        EXPECT_FALSE(Commands().Modified());
        window_.reset();
    }
}

// Closing without a file asks nothing, but New asks with the text for an unnamed selection; Cancel
// keeps -6.
TEST_F(SelectionWindowTest, ClosingWithoutAFileAsksNothing) {
    StartWindow();
    Enter("Edit_Temp11", QStringLiteral("-5"));
    EXPECT_TRUE(window_->close());
    EXPECT_TRUE(seams_.dialogs.empty()) << "the settings file keeps the inputs";
    // New, though, would lose them.
    StartWindow();
    Enter("Edit_Temp11", QStringLiteral("-6"));
    seams_.onDialog = [](QDialog& d) {
        EXPECT_EQ(static_cast<TSaveQuestionDialog&>(d).TextLabel()->text(),
                  QStringLiteral("The entered selection is not saved in a file. Save it?"));
        return int(TSaveQuestionDialog::Cancel);
    };
    Get<QAction>(*window_, "Menu_Datei_Neu")->trigger();
    EXPECT_EQ(seams_.dialogs.size(), 1u);
    EXPECT_EQ(window_->WinterRecord().State11.Temp, -6);
}

// Copy and export stay disabled until results exist and are disabled again after an edit; in both
// separator settings the clipboard and the CSV file must show the texts the tables and fields
// show.
TEST_F(SelectionWindowTest, ResultsToTheClipboardAndToCsvInBothSeparatorSettings) {
    StartWindow();
    ShowSummer();
    auto* copy = Get<QAction>(*window_, "Menu_Edit_ErgebnisseKopieren");
    auto* exportItem = Get<QAction>(*window_, "Menu_Datei_Export");
    EXPECT_EQ(copy->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_FALSE(exportItem->isEnabled());
    for (const NumberSeparators separators : {NumberSeparators{QLatin1Char('.'), QLatin1Char(',')},
                                              NumberSeparators{QLatin1Char(','), QLatin1Char('.')}}) {
        TOptionsValues options;
        options.separators = separators;
        window_->ApplyOptions(options);
        Calculate();
        ASSERT_TRUE(copy->isEnabled());
        // The clipboard is cleared first, so the text read back comes from this copy.
        QGuiApplication::clipboard()->clear();
        copy->trigger();
        const QString text = QGuiApplication::clipboard()->text();
        // The clipboard holds rows separated by newline and cells separated by tab.
        const QStringList rows = text.split(QLatin1Char('\n'));
        // The temperature row of the inlet table: its label and unit as the table shows them, the
        // entered temperatures as their fields show them ("-12", not the table's "-12.0").
        const auto* inlet = Get<TDatenGrid>(*window_, "Tabelle_Lufteintritt");
        const auto field = [this](const char* name) { return Get<TNumEdit>(*window_, name)->text(); };
        // The temperature row takes the label from column 0 and the unit from column 9 of the
        // inlet table, and the four values from the temperature fields as typed.
        int row = InletRow::Temperature;
        const QString expected =
            QStringList{inlet->Cell(0, row).trimmed(), field("Edit_Temp11"),   field("Edit_Temp21"),
                        field("Edit_Temp11_S"),        field("Edit_Temp21_S"), inlet->Cell(9, row).trimmed()}
                .join(QLatin1Char('\t'));
        EXPECT_TRUE(rows.contains(expected)) << text.toStdString();
        // The start value of Edit_Temp11 is -12; tabs on both sides show it is a whole cell,
        // written without decimals as the field shows it.
        EXPECT_TRUE(expected.contains(QStringLiteral("\t-12\t"))) << expected.toStdString();
        // A calculated row, cell by cell as the table shows it without its padding.
        row = InletRow::Enthalpy;
        EXPECT_TRUE(rows.contains(QStringList{inlet->Cell(0, row).trimmed(), inlet->Cell(1, row).trimmed(),
                                              inlet->Cell(3, row).trimmed(), inlet->Cell(5, row).trimmed(),
                                              inlet->Cell(7, row).trimmed(), inlet->Cell(9, row).trimmed()}
                                      .join(QLatin1Char('\t'))))
            << text.toStdString();
        for (const QString& line : rows)
            for (const QString& cell : line.split(QLatin1Char('\t')))
                EXPECT_EQ(cell, cell.trimmed()) << "padded cell in: " << line.toStdString();
        // The first row is a header whose first cell is empty.
        EXPECT_TRUE(rows[0].startsWith(QStringLiteral("\tHeating\t\tCooling")));

        // The CSV must equal ResultsCsv for the same input and decimal separator; the field
        // separator is ";" when the decimal is a comma and "," otherwise, so the temperature row
        // appears with that separator in place of the tabs.
        const QString csv = Path(separators.decimal == QLatin1Char(',') ? "comma.csv" : "point.csv");
        ASSERT_TRUE(Commands().ExportResultsTo(csv));
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(bytes, ResultsCsv(Commands().ResultsInput(), separators.decimal));
        const QString separator =
            separators.decimal == QLatin1Char(',') ? QStringLiteral(";") : QStringLiteral(",");
        EXPECT_TRUE(
            QString::fromUtf8(bytes).contains(QString(expected).replace(QLatin1Char('\t'), separator)));
    }
    // An edit makes the results invalid, which disables copy and export.
    Enter("Edit_Temp11", QStringLiteral("-3"));
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_FALSE(exportItem->isEnabled());
}

// Five saves keep only the last four, newest first, in the menu and in the settings file.
TEST_F(SelectionWindowTest, FourRecentFilesKeptInTheSettingsFile) {
    StartWindow();
    for (const char* name : {"1.vrsel", "2.vrsel", "3.vrsel", "4.vrsel", "5.vrsel"})
        ASSERT_TRUE(Commands().SaveTo(Path(name)));
    const QStringList expected{Path("5.vrsel"), Path("4.vrsel"), Path("3.vrsel"), Path("2.vrsel")};
    EXPECT_EQ(Commands().RecentFiles(), expected);
    // Each menu entry shows its number as an access key and then the file name.
    EXPECT_EQ(Commands().Menu_Datei_Zuletzt[0]->text(), QStringLiteral("&1 5.vrsel"));
    EXPECT_TRUE(Commands().Menu_Datei_Zuletzt[3]->isVisible());
    EXPECT_EQ(
        ReadRecentFiles(TIniDatei(kSettingsFileName, QStringLiteral("#")), TFormRotor::SettingsSection()),
        expected);

    window_->close();
    // A new window reads the same list; opening entry 2, 3.vrsel, moves it to the front, giving 3,
    // 5, 4, 2.
    StartWindow();
    EXPECT_EQ(Commands().RecentFiles(), expected);
    Commands().Menu_Datei_Zuletzt[2]->trigger();
    EXPECT_EQ(Commands().FilePath(), Path("3.vrsel"));
    EXPECT_EQ(Commands().RecentFiles().front(), Path("3.vrsel"));

    // A file that is gone is said so and leaves the list, in the settings too.
    ASSERT_TRUE(QFile::remove(Path("4.vrsel")));
    seams_.messages.clear();
    Commands().Menu_Datei_Zuletzt[2]->trigger(); // 3, 5, 4, 2
    ASSERT_EQ(seams_.messages.size(), 1u);
    EXPECT_TRUE(seams_.messages[0].text.contains(QDir::toNativeSeparators(Path("4.vrsel"))));
    const QStringList left{Path("3.vrsel"), Path("5.vrsel"), Path("2.vrsel")};
    EXPECT_EQ(Commands().RecentFiles(), left);
    EXPECT_FALSE(Commands().Menu_Datei_Zuletzt[3]->isVisible());
    EXPECT_EQ(ReadRecentFiles(TIniDatei(kSettingsFileName, QStringLiteral("#")), TFormRotor::SettingsSection()),
              left);
    EXPECT_EQ(Commands().FilePath(), Path("3.vrsel"));
}

// A local file URL must be accepted on drag enter and opened on drop.
TEST_F(SelectionWindowTest, ADroppedFileOpens) {
    StartWindow();
    WriteFile(Path("dropped.vrsel"), QByteArray(R"({"Height":2000,"Width":2000,"State11":{"Temp":-21}})"));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(Path("dropped.vrsel"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &drop);
    // QTRY_COMPARE keeps processing events until the path matches or its timeout passes, so the
    // file may be opened during the drop or later from the event loop.
    QTRY_COMPARE(Commands().FilePath(), Path("dropped.vrsel"));
    EXPECT_EQ(window_->WinterRecord().State11.Temp, -21);
}

// In German the File menu's visible items must come in this order; in every offered language each
// file and edit action must have a text.
TEST_F(SelectionWindowTest, FileAndEditMenusInEveryLanguage) {
    StartWindow();
    QMenu* file = Get<QMenu>(*window_, "Menu_Datei");
    ApplyLanguage(Language::German);
    QStringList items;
    // Separators and hidden items are skipped, and the & of the access keys is removed before
    // comparing.
    for (QAction* action : file->actions())
        if (!action->isSeparator() && action->isVisible())
            items << QString(action->text()).remove(QLatin1Char('&')); // without the access keys
    EXPECT_EQ(items,
              (QStringList{QStringLiteral("Neue Auswahl"), QStringLiteral("Auswahl öffnen..."),
                           QStringLiteral("Auswahl speichern"), QStringLiteral("Auswahl speichern unter..."),
                           QStringLiteral("Ergebnisse exportieren..."), LoadText(164)}));
    EXPECT_EQ(Get<QAction>(*window_, "Menu_Datei_Oeffnen")->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(Get<QAction>(*window_, "Menu_Datei_Speichern")->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+S")));
    for (const LanguageInfo& language : OfferedLanguages()) {
        ApplyLanguage(language.number);
        for (const char* name :
             {"Menu_Datei_Neu", "Menu_Datei_Oeffnen", "Menu_Datei_Speichern", "Menu_Datei_SpeichernUnter",
              "Menu_Datei_Export", "Menu_Edit_ErgebnisseKopieren"})
            EXPECT_FALSE(Get<QAction>(*window_, name)->text().isEmpty()) << language.fileCode << " " << name;
    }
}

// Ctrl+S without a file asks where to save; Ctrl+O asks for an existing file, and rejecting it
// opens nothing.
TEST_F(SelectionWindowTest, SaveAsAndOpenThroughTheirFileDialogs)
{
    StartWindow();
    Enter("Edit_Temp11", QStringLiteral("-9"));
    // Save without a file asks where, proposing the designation in the project folder.
    seams_.onDialog = [this](QDialog& d) {
        auto* dialog = qobject_cast<QFileDialog*>(&d);
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return int(QDialog::Rejected);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("vrsel"));
        EXPECT_EQ(dialog->nameFilters().value(0), QStringLiteral("Selections (*.vrsel)"));
        dialog->selectFile(Path("dialog.vrsel"));
        return int(QDialog::Accepted);
    };
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(seams_.dialogs.size(), 1u);
    EXPECT_EQ(Commands().FilePath(), Path("dialog.vrsel"));
    EXPECT_TRUE(QFile::exists(Path("dialog.vrsel")));

    // Open shows the selections first; Cancel changes nothing.
    Get<QAction>(*window_, "Menu_Datei_Neu")->trigger();
    seams_.dialogs.clear();
    seams_.onDialog = [](QDialog& d) {
        auto* dialog = qobject_cast<QFileDialog*>(&d);
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        }
        return int(QDialog::Rejected);
    };
    QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(seams_.dialogs.size(), 1u);
    EXPECT_EQ(Commands().FilePath(), QString());
    // Accepting dialog.vrsel brings back the saved -9.
    seams_.onDialog = [this](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(Path("dialog.vrsel"));
        return int(QDialog::Accepted);
    };
    Get<QAction>(*window_, "Menu_Datei_Oeffnen")->trigger();
    EXPECT_EQ(Commands().FilePath(), Path("dialog.vrsel"));
    EXPECT_EQ(window_->WinterRecord().State11.Temp, -9);
}

// Save as, Export results and the PDF of the preview propose one name, and it saves as proposed:
// the designation's slash, a project's colon or backslash and any script make no folder of it.
TEST_F(SelectionWindowTest, EveryProposedFileNameSavesAsProposed)
{
    // The model designation must contain a slash, so every case exercises a proposed name built
    // from text with a slash.
    StartWindow();
    ASSERT_TRUE(QString::fromStdString(window_->CurrentDesignation().ModelDesignation).contains(QLatin1Char('/')));
    // Each file dialog is accepted with the name it proposes, in the test's folder.
    QStringList proposed;
    // The handler keeps only the file name of the dialog's preselected file, records it in
    // proposed, selects that name inside dir_ and accepts, so each file lands in the test folder.
    const auto acceptProposal = [&](QDialog& d) {
        auto* dialog = qobject_cast<QFileDialog*>(&d);
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return int(QDialog::Rejected);
        const QString name = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        proposed << name;
        dialog->selectFile(QDir(dir_.path()).filePath(name));
        return int(QDialog::Accepted);
    };
    // An empty project, a colon and backslash, Cyrillic with a numero sign, and Chinese with a
    // colon; the positions add a slash and the wildcards * and ?.
    const struct {
        const char* project;
        const char* position;
    } cases[] = {
        {"", ""},
        {"Klinik: Nord\\Süd", "3/4"},
        {"Больница №2 «Север»", "Поз. 1"},
        {"北京医院 A:B", "*?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.project);
        // Project and position go into header entries 5 and 7; TakeAsSaved with an empty path
        // forgets the file, so Save as proposes a new name.
        Selection s = window_->CurrentSelection();
        s.header[5] = QString::fromUtf8(c.project);
        s.header[7] = QString::fromUtf8(c.position);
        window_->ApplySelection(s);
        Commands().TakeAsSaved(QString()); // no file: the name is proposed anew
        Calculate();
        const QString base = window_->ProposedName(
            QString::fromStdString(window_->CurrentDesignation().ModelDesignation));
        // The name must contain the project up to its first colon, trimmed, and the text "2000
        // 2000-1880".
        for (const QString& part : {QString::fromUtf8(c.project).section(QLatin1Char(':'), 0, 0).trimmed(),
                                    QStringLiteral("2000 2000-1880")})
            EXPECT_TRUE(base.contains(part)) << base.toStdString();
        seams_.messages.clear();
        proposed.clear();

        seams_.onDialog = acceptProposal;
        Get<QAction>(*window_, "Menu_Datei_SpeichernUnter")->trigger();
        seams_.onDialog = acceptProposal;
        Get<QAction>(*window_, "Menu_Datei_Export")->trigger();
        // The PDF, confirmed with its name; its command opens the folder it went to.
        seams_.urls.clear();
        QString status;
        // The preview's handler installs acceptProposal for the PDF's own file dialog, saves the
        // PDF, reads the status label, which must be shown, clicks the folder button and then
        // closes the preview.
        seams_.onDialog = [&](QDialog& d) {
            seams_.onDialog = acceptProposal;
            Get<QToolButton>(d, "Button_PDF")->click();
            status = Get<QLabel>(d, "L_Status")->text();
            EXPECT_FALSE(Get<QLabel>(d, "L_Status")->isHidden());
            Get<QToolButton>(d, "Button_Ordner")->click();
            return int(QDialog::Rejected);
        };
        Get<QAction>(*window_, "Menu_Ansicht_Datenblatt")->trigger();
        seams_.onDialog = nullptr;

        // The three dialogs must propose the same base name in the order .vrsel, .csv, .pdf, and
        // each file must exist under that name.
        EXPECT_EQ(proposed, (QStringList{base + QStringLiteral(".vrsel"), base + QStringLiteral(".csv"),
                                         base + QStringLiteral(".pdf")}));
        for (const QString& name : proposed) EXPECT_TRUE(QFile::exists(QDir(dir_.path()).filePath(name))) << name.toStdString();
        EXPECT_EQ(Commands().FilePath(), QDir(dir_.path()).filePath(base + QStringLiteral(".vrsel")));
        const QString pdf = QDir(dir_.path()).filePath(base + QStringLiteral(".pdf"));
        EXPECT_TRUE(status.contains(QDir::toNativeSeparators(pdf))) << status.toStdString();
        // The URLs opened are first the PDF, then the folder it went to; any recorded message
        // fails the case.
        EXPECT_EQ(seams_.urls, (std::vector<QUrl>{QUrl::fromLocalFile(pdf), QUrl::fromLocalFile(dir_.path())}));
        for (const Message& m : seams_.messages) ADD_FAILURE() << m.text.toStdString();
    }
}

// Saving into a folder that does not exist fails with an error naming the full path, keeps the
// current file and the change mark; a failed export likewise reports one message.
TEST_F(SelectionWindowTest, AFailedWriteIsReportedAndKeepsTheChanges)
{
    StartWindow();
    ASSERT_TRUE(Commands().SaveTo(Path("w.vrsel")));
    Enter("Edit_Temp11", QStringLiteral("-4"));
    EXPECT_FALSE(Commands().SaveTo(Path("missing/w.vrsel")));
    ASSERT_EQ(seams_.messages.size(), 1u);
    EXPECT_EQ(seams_.messages[0].kind, MessageKind::Error);
    EXPECT_TRUE(seams_.messages[0].text.startsWith(QStringLiteral("The file \"") + Path("missing/w.vrsel")));
    EXPECT_EQ(Commands().FilePath(), Path("w.vrsel"));
    EXPECT_TRUE(Commands().Modified());
    Calculate();
    seams_.messages.clear();
    EXPECT_FALSE(Commands().ExportResultsTo(Path("missing/r.csv")));
    EXPECT_EQ(seams_.messages.size(), 1u);
}

// Ctrl+Shift+C must copy the results even while an entry has the focus, giving exactly
// ResultsClipboardText for the current input; the field must keep its start value 10000.
TEST_F(SelectionWindowTest, CopyResultsFromTheKeyboardWhileAnEntryHasTheFocus)
{
    StartWindow();
    Calculate();
    QGuiApplication::clipboard()->clear();
    auto* field = Get<TNumEdit>(*window_, "Edit_SVol11");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ResultsClipboardText(Commands().ResultsInput()));
    EXPECT_EQ(field->text(), QStringLiteral("10000")) << "the entry itself is untouched";
}

} // namespace
} // namespace velmarsund
