// The main window driven through its real widgets: entries typed and committed, buttons, menu
// items, the settings window and the standard-size list. Results are compared with the command-line
// engine, digit for digit.

#include "basis_settings.h"
#include "convert_unit.h"
#include "data_sheet_page.h"
#include "daten_grid.h"
#include "form_rotor.h"
#include "ini_datei.h"
#include "int_edit.h"
#include "language_choice.h"
#include "num_edit.h"
#include "number_format.h"
#include "number_rounding.h"
#include "number_separators.h"
#include "plausibility_check.h"
#include "program_fonts.h"
#include "recording_canvas.h"
#include "selection_pages.h"
#include "recording_seams.h"
#include "text_table.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace velmarsund {
namespace {

using namespace velmarsund::testing;
using Json = nlohmann::json;

// ---------------------------------------------------------------------------------------------
// The engine on the command line

Json Rotorcalc(const Json& request)
{
    // Runs the engine at the path given at build time, with no arguments, and hands it the whole
    // request as one JSON text on standard input. It then waits at most 60 seconds and parses
    // everything the engine printed as one JSON value.
    QProcess process;
    process.start(QStringLiteral(ROTORCALC_PATH), {});
    process.waitForStarted();
    process.write(QByteArray::fromStdString(request.dump()));
    // Closing the write channel sends end of input to the engine. A reader that reads its input to
    // the end would otherwise keep waiting for more bytes until the timeout.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    // The JSON library throws on empty or cut-off text, so a run that printed nothing or only part
    // of a reply fails the calling test with an exception, not with a wrong comparison.
    return Json::parse(process.readAllStandardOutput().toStdString());
}

// One season of the default panel (HXG 2000 x 2000, enthalpy rotor E, profile E18, 1880 mm).
Json RotorRequest(double t11, double phi11, double t21, double phi21, double svol11 = 10000, double svol21 = 10000)
{
    // The defaults mirror the fresh window: 1013 mbar, matrix type 1, 1880 mm, profile E18, 10000
    // m³/h on both streams. So RotorRequest(-12, 90, 22, 40) is the winter season a new window
    // shows, and RotorRequest(32, 40, 22, 50) is its summer season.
    return {{"AirPressure", 1013},
            {"MatrixType", 1},
            {"Diameter", 1880},
            {"Profile", "E18"},
            {"State11", {{"SVol", svol11}, {"Temp", t11}, {"Humidity", phi11}}},
            {"State21", {{"SVol", svol21}, {"Temp", t21}, {"Humidity", phi21}}}};
}

// How a table shows a record field: conversion, decimals of each system, grouping.
struct Shown {
    // Table row of the value cell; each table list below gives its own numbering.
    int row;
    // Key in the engine's result; the stream lists put "#" where StreamField inserts 1 or 2.
    const char* field;
    // Expected tests this for zero, so a 0 here leaves the value unconverted, as the
    // relative-humidity rows do.
    QuantityKind kind; // 0: shown as it is
    // The unit the engine reports in, then the unit shown under SI and under inch-pound.
    UnitCode base, si, ip;
    // Decimals shown in each system; a row may use different counts, as the face velocity does
    // with 2 and 0.
    int siDigits, ipDigits;
    // Only the heat-flow rows of kProcessRows set this, which sends them through FormatNumber in
    // place of FormatFixed.
    bool grouped = false;
};

// Builds the text a cell must show for an engine value, so the tables are checked digit for digit,
// not within a tolerance.
QString Expected(double value, const Shown& s, UnitSystem units)
{
    // UnitChoice picks the SI or the inch-pound member for the given system. Example: a supply
    // temperature of -15 °C under inch-pound converts to 5 °F and is then formatted with the one
    // decimal of ipDigits.
    const double v = s.kind ? ConvertUnit(s.kind, s.base, UnitChoice(units, s.si, s.ip), value) : value;
    const int digits = UnitChoice(units, s.siDigits, s.ipDigits);
    return s.grouped ? FormatNumber(v, digits) : FormatFixed(v, digits);
}

using namespace Unit;
// Row 3 is missing because that row holds the inlet heading, not a value. Rows 1, 2 and 4 hold
// standard volume, mass flow and actual volume, and rows 6 and 7 relative humidity and humidity
// ratio; these are the rows the entry fields sit over for each input kind.
const std::vector<Shown> kStateRowsInlet{
    {1, "SVol", Quantity::AirVolumeFlow, CubicMetrePerHour, CubicMetrePerHour, Cfm, 0, 0},
    {2, "MassFlow", Quantity::MassFlow, KilogramPerHour, KilogramPerHour, PoundPerHour, 0, 0},
    {4, "AVol", Quantity::AirVolumeFlow, CubicMetrePerHour, CubicMetrePerHour, Cfm, 0, 0},
    {5, "Temp", Quantity::Temperature, Celsius, Celsius, Fahrenheit, 1, 1},
    {6, "Humidity", 0, 0, 0, 0, 1, 1},
    {7, "X", Quantity::HumidityRatio, GramPerKilogram, GramPerKilogram, GrainPerPound, 2, 1},
    {8, "WetBulb", Quantity::Temperature, Celsius, Celsius, Fahrenheit, 1, 1},
    {9, "Enthalpy", Quantity::Enthalpy, KilojoulePerKilogram, KilojoulePerKilogram, BtuPerPound, 1, 1},
};
// The outlet table starts with the actual volume and shows no standard volume or mass flow, so
// every row number sits lower than in the inlet list.
const std::vector<Shown> kStateRowsOutlet{
    {1, "AVol", Quantity::AirVolumeFlow, CubicMetrePerHour, CubicMetrePerHour, Cfm, 0, 0},
    {2, "Temp", Quantity::Temperature, Celsius, Celsius, Fahrenheit, 1, 1},
    {3, "Humidity", 0, 0, 0, 0, 1, 1},
    {4, "X", Quantity::HumidityRatio, GramPerKilogram, GramPerKilogram, GrainPerPound, 2, 1},
    {5, "WetBulb", Quantity::Temperature, Celsius, Celsius, Fahrenheit, 1, 1},
    {6, "Enthalpy", Quantity::Enthalpy, KilojoulePerKilogram, KilojoulePerKilogram, BtuPerPound, 1, 1},
};
// Stream fields: "#" stands for the stream, 1 or 2.
const std::vector<Shown> kVelocityRows{
    {0, "FaceVelocity#", Quantity::AirVelocity, MetrePerSecond, MetrePerSecond, FeetPerMinute, 2, 0},
    {1, "DeltaP#", Quantity::PressureDrop, Pascal, Pascal, InchWaterGauge, 0, 2},
    {2, "DeltaP#Std", Quantity::PressureDrop, Pascal, Pascal, InchWaterGauge, 0, 2},
};
// Rows 0 to 3 hold the effectiveness, the class and the balanced value, and row 7 the
// humidity-ratio change. ExpectTablesShow checks those separately because the engine gives them as
// single or derived values, not per stream under these names.
const std::vector<Shown> kProcessRows{
    {4, "SensibleHeat#", Quantity::HeatFlow, Kilowatt, Kilowatt, BtuPerHour, 2, 0, true},
    {5, "LatentHeat#", Quantity::HeatFlow, Kilowatt, Kilowatt, BtuPerHour, 2, 0, true},
    {6, "TotalHeat#", Quantity::HeatFlow, Kilowatt, Kilowatt, BtuPerHour, 2, 0, true},
    {8, "WaterTransfer#", Quantity::MassFlow, KilogramPerHour, KilogramPerHour, PoundPerHour, 2, 2},
};

// Replaces the first "#" with the stream number, so ("DeltaP#Std", 2) gives "DeltaP2Std". Every
// field in the two stream lists carries exactly one "#".
std::string StreamField(const char* field, int stream)
{
    std::string name = field;
    name.replace(name.find('#'), 1, std::to_string(stream));
    return name;
}

// ---------------------------------------------------------------------------------------------
// The window

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Removing the application's data folder deletes any settings file a previous test wrote.
        // Each test then starts from the program defaults, and the close test reads back only what
        // its own window wrote.
        QDir(TIniDatei::AppDataFolder()).removeRecursively();
        // A fixed system locale keeps number texts such as "-12.0" and "10000" the same on every
        // machine that runs the tests.
        SetSystemLocaleSource([] { return QLocale(QStringLiteral("en_US")); });
        ApplyLanguageFonts(Language::English); // the window font of the program, as at its start
    }
    // The empty source undoes the locale set in SetUp, so later tests see the normal system locale
    // again.
    void TearDown() override { SetSystemLocaleSource({}); }

    // The start sequence of the program: language from the settings file, then the window.
    static std::unique_ptr<TFormRotor> StartWindow()
    {
        // The language is read from the settings file and set before the window is built, so the
        // window takes its texts from it, as the program does at start.
        SetCurrentLanguage(ReadLanguage(kSettingsFileName, kGlobalSection, kLanguageKey));
        auto window = std::make_unique<TFormRotor>();
        window->Start();
        window->show();
        // Activating the window lets key clicks sent to it, such as F9, and the focus checks of
        // the size list reach the widgets.
        QApplication::setActiveWindow(window.get());
        // This fails the test without stopping it when the window does not become active in time.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }

    // Finds a child at any depth by its object name. A missing name is reported together with the
    // name, and the caller then receives a null pointer.
    template <typename T>
    static T* Get(QWidget& w, const char* name)
    {
        T* child = w.findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static TNumEdit* Field(QWidget& w, const char* name) { return Get<TNumEdit>(w, name); }
    static TDatenGrid* Grid(QWidget& w, const char* name) { return Get<TDatenGrid>(w, name); }
    // Cells are addressed column first, then row, as the table's own Cell does.
    static QString Cell(QWidget& w, const char* grid, int col, int row) { return Grid(w, grid)->Cell(col, row); }

    // Types into a field as the user does, then commits with Enter.
    static void Enter(TNumEditBase* field, const QString& text)
    {
        // Focus and select-all make the typed text replace the whole entry, as a user's overtyping
        // does. Return then commits it, and the tests expect refusal messages to appear at that
        // moment.
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    static void Enter(QWidget& w, const char* field, const char* text)
    {
        Enter(Get<TNumEditBase>(w, field), QString::fromLatin1(text));
    }
    // F9 on the window starts the same calculation; some tests use that key in place of this
    // button.
    static void Calculate(QWidget& w) { Get<QPushButton>(w, "Button_Berechnen")->click(); }
    static void Choose(QComboBox* combo, int index)
    {
        // setCurrentIndex alone emits no activated signal, because Qt emits that one only for a
        // user's pick. Emitting it here runs the handlers connected to the user's choice.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    // The settings window through the menu; `act` works on it before OK.
    void Settings(QWidget& w, const std::function<void(QDialog&)>& act, bool ok = true)
    {
        // The seam receives the dialog in place of running it modally and returns its result code.
        // When ok is false, the handler returns Rejected without pressing OK, which is the cancel
        // path. The function is copied into the lambda so it stays valid after Settings returns.
        seams_.onDialog = [act, ok](QDialog& dialog) {
            act(dialog);
            if (!ok) return static_cast<int>(QDialog::Rejected);
            // Clicking OK applies the dialog's settings; the result is then whatever the OK button
            // left on the dialog.
            Get<QPushButton>(dialog, "Button_OK")->click();
            return dialog.result();
        };
        // The tests read the new settings right after this call, so the menu command has finished
        // with the dialog by the time trigger returns.
        Get<QAction>(w, "Menu_Optionen_Einstellungen")->trigger();
    }
    void ChooseUnits(QWidget& w, UnitSystem units)
    {
        Settings(w, [units](QDialog& d) {
            Get<QRadioButton>(d, units == UnitSystem::SI ? "RadioButton_SI" : "RadioButton_US")->click();
        });
    }

    static bool ResultCommandsEnabled(QWidget& w)
    {
        // Three buttons and two menu items must all agree; EXPECT_EQ fails as soon as only one
        // group is enabled. The leakage menu item is left out because it stays enabled while there
        // are no results.
        const bool buttons = Get<QPushButton>(w, "Button_Datenblatt")->isEnabled() &&
                             Get<QPushButton>(w, "Button_Diagramm")->isEnabled() &&
                             Get<QPushButton>(w, "Button_Leakage")->isEnabled();
        const bool items =
            Get<QAction>(w, "Menu_Ansicht_Datenblatt")->isEnabled() && Get<QAction>(w, "Menu_Ansicht_Diagramm")->isEnabled();
        EXPECT_EQ(buttons, items);
        return buttons && items;
    }
    static bool ResultColumnsEmpty(QWidget& w, std::initializer_list<int> columns)
    {
        // Every row of both result tables must be empty in each given column; the callers pass
        // columns 1 and 3. A table with no rows counts as empty.
        for (const char* grid : {"Tabelle_Luftaustritt", "Tabelle_Prozessdaten"})
            for (int col : columns)
                for (int row = 0; row < Grid(w, grid)->RowCount(); ++row)
                    if (!Cell(w, grid, col, row).isEmpty()) return false;
        return true;
    }

    // Every value cell of one season equals the engine's result in the given units.
    static void ExpectTablesShow(QWidget& w, const Json& r, Season season, UnitSystem units)
    {
        // Stream 0 is the supply side, with inlet State11 and outlet State12; stream 1 is the
        // exhaust side, with State21 and State22. The column comes from ValueColumn, so the same
        // code checks the winter or the summer columns.
        for (int stream = 0; stream < 2; ++stream) {
            const int col = ValueColumn(season, stream == 0 ? Stream::Supply : Stream::Exhaust);
            const std::string n = std::to_string(stream + 1);
            const Json& in = r[stream == 0 ? "State11" : "State21"];
            const Json& out = r[stream == 0 ? "State12" : "State22"];
            for (const Shown& s : kStateRowsInlet)
                EXPECT_EQ(Cell(w, "Tabelle_Lufteintritt", col, s.row), Expected(in.at(s.field), s, units))
                    << "inlet " << s.field << " stream " << n;
            for (const Shown& s : kStateRowsOutlet)
                EXPECT_EQ(Cell(w, "Tabelle_Luftaustritt", col, s.row), Expected(out.at(s.field), s, units))
                    << "outlet " << s.field << " stream " << n;
            for (const Shown& s : kVelocityRows)
                EXPECT_EQ(Cell(w, "Tabelle_w_dp", col, s.row), Expected(r.at(StreamField(s.field, stream + 1)), s, units))
                    << s.field << n;
            for (const Shown& s : kProcessRows)
                EXPECT_EQ(Cell(w, "Tabelle_Prozessdaten", col, s.row),
                          Expected(r.at(StreamField(s.field, stream + 1)), s, units))
                    << s.field << n;
            // The humidity-ratio change is not a result field. It is derived here from the outlet
            // X minus the inlet X and always shown with two decimals, in both unit systems.
            const double dx = out["X"].get<double>() - in["X"].get<double>();
            EXPECT_EQ(Cell(w, "Tabelle_Prozessdaten", col, 7), FormatFixed(ConvertUnit(Quantity::HumidityRatio, GramPerKilogram,
                                                                                        UnitChoice(units, GramPerKilogram, GrainPerPound), dx),
                                                                            2));
        }
        // EN 308 with the energy class: the supply side only, the ErP remark beside it.
        const int col = ValueColumn(season, Stream::Supply);
        // Effectiveness, class and balanced efficiency appear in the supply column only, and no
        // unit conversion applies to them.
        EXPECT_EQ(Cell(w, "Tabelle_Prozessdaten", col, 0), FormatFixed(r["TempEff1"], 1));
        EXPECT_EQ(Cell(w, "Tabelle_Prozessdaten", col, 1), FormatFixed(r["HumEff1"], 1));
        EXPECT_EQ(Cell(w, "Tabelle_Prozessdaten", col, 2), QString::fromStdString(r["HClassLabel"]));
        const double balanced = r["TempEffBalanced"];
        EXPECT_EQ(Cell(w, "Tabelle_Prozessdaten", col, 3), FormatFixed(balanced, 1));
        // The remark two columns to the right follows the balanced value rounded as it is shown.
        // Example: 72.96 rounds to 73.0, so it gets the first remark; 66.94 rounds to 66.9 and
        // gets none.
        const double shown = RoundTo(balanced, 1);
        EXPECT_EQ(Cell(w, "Tabelle_Prozessdaten", col + 2, 3),
                  QString::fromLatin1(shown >= 73 ? "(2018 ready)" : shown >= 67 ? "(2016 ready)" : ""));
    }

    // Checks that each visible entry field covers exactly the inlet cell of its row. volumeRow and
    // humidityRow follow the chosen input kind, for example 1 and 6 for standard volume and
    // relative humidity, while the temperature is always row 5.
    static void ExpectFieldsOverTheirCells(QWidget& w, int volumeRow, int humidityRow, bool summer)
    {
        TDatenGrid* grid = Grid(w, "Tabelle_Lufteintritt");
        for (const char* suffix : {"", "_S"}) {
            // Only the "_S" pass is the summer one; it is skipped unless the summer columns are
            // shown.
            const bool isSummer = *suffix != 0;
            if (isSummer && !summer) continue;
            for (int stream = 0; stream < 2; ++stream) {
                const int col = ValueColumn(isSummer ? Season::Summer : Season::Winter,
                                            stream == 0 ? Stream::Supply : Stream::Exhaust);
                const std::string n = stream == 0 ? "11" : "21";
                for (auto [name, row] : {std::pair{"Edit_SVol", volumeRow}, std::pair{"Edit_Temp", 5},
                                         std::pair{"Edit_Feuchte", humidityRow}}) {
                    const std::string fieldName = name + n + suffix;
                    TNumEdit* field = Field(w, fieldName.c_str());
                    EXPECT_TRUE(field->isVisible()) << fieldName;
                    EXPECT_EQ(field->geometry(), grid->CellRect(col, row)) << fieldName;
                    // The field and the grid share a parent, and the grid sits at its origin. Only
                    // then does the field's geometry in the parent equal the cell rectangle in
                    // grid coordinates.
                    EXPECT_EQ(field->parentWidget(), grid->parentWidget());
                    EXPECT_EQ(grid->pos(), QPoint(0, 0));
                }
            }
        }
    }

    // Returns the texts in the order of the names, so they can be compared with a literal list.
    static QStringList Texts(QWidget& w, std::initializer_list<const char*> names)
    {
        QStringList texts;
        for (const char* name : names) texts << Get<QLineEdit>(w, name)->text();
        return texts;
    }

    // Records the messages, dialogs and opened addresses, and answers dialogs through onDialog. A
    // new fixture object, with empty records, is made for each test.
    RecordingSeams seams_;
};

// The order is supply volume, temperature and humidity, then the same for exhaust; the literal
// lists in the tests follow it.
const std::initializer_list<const char*> kWinterFields{"Edit_SVol11", "Edit_Temp11", "Edit_Feuchte11",
                                                       "Edit_SVol21", "Edit_Temp21", "Edit_Feuchte21"};
const std::initializer_list<const char*> kSummerFields{"Edit_SVol11_S", "Edit_Temp11_S", "Edit_Feuchte11_S",
                                                       "Edit_SVol21_S", "Edit_Temp21_S", "Edit_Feuchte21_S"};

TEST_F(MainWindowTest, FreshStartShowsTheDefaults)
{
    // Nothing was typed, so every value here comes from the program's defaults.
    auto w = StartWindow();
    // These are the inputs of RotorRequest(-12, 90, 22, 40), the request the later tests compare
    // the window against.
    EXPECT_EQ(Texts(*w, kWinterFields), (QStringList{"10000", "-12", "90", "10000", "22", "40"}));
    EXPECT_EQ(Texts(*w, kSummerFields), (QStringList{"10000", "32", "40", "10000", "22", "50"}));
    // The summer fields and the season captions stay hidden until the seasons option is switched
    // on.
    EXPECT_FALSE(Field(*w, "Edit_Temp11_S")->isVisible());
    EXPECT_FALSE(Get<QLineEdit>(*w, "Edit_Winter")->isVisible());
    ExpectFieldsOverTheirCells(*w, 1, 6, false);

    EXPECT_EQ(Get<QComboBox>(*w, "Combo_RahmenMaterial")->currentText(), QStringLiteral("HXG - Galvanised steel"));
    EXPECT_EQ(Get<QComboBox>(*w, "Combo_Rotortyp")->currentText(), QStringLiteral("Enthalpy Rotor E"));
    EXPECT_EQ(Get<QComboBox>(*w, "Combo_Rotorprofil")->currentText(), QStringLiteral("E18"));
    // The list row is the default standard size, the 2000 x 2000 housing named in the designation
    // below; the list itself stays closed until its drop-down button is pressed.
    EXPECT_EQ(Get<QListWidget>(*w, "Liste_Baugroessen")->currentRow(), 7);
    EXPECT_FALSE(Get<QListWidget>(*w, "Liste_Baugroessen")->isVisible());
    EXPECT_EQ(Get<QListWidget>(*w, "Liste_Baugroessen")->geometry(), QRect(77, 77, 151, 108));
    EXPECT_EQ(Get<TIntEdit>(*w, "Edit_Hoehe")->text(), QStringLiteral("2000"));
    EXPECT_EQ(Get<TIntEdit>(*w, "Edit_Breite")->text(), QStringLiteral("2000"));
    EXPECT_EQ(Get<TIntEdit>(*w, "Edit_Rad")->text(), QStringLiteral("1880"));
    EXPECT_EQ(Get<QLabel>(*w, "L_Tiefe")->text(), QStringLiteral("400"));
    EXPECT_EQ(Get<QLabel>(*w, "L_MaxRad")->text(), QStringLiteral("1880"));
    EXPECT_EQ(Get<QLabel>(*w, "L_Baugroesse")->text(), QStringLiteral("HXG-E-E18-2000/2000-1880"));
    EXPECT_GT(w->RotorWeightKg(), 0);

    // The inlet table shows what the records derive; nothing is calculated yet.
    EXPECT_EQ(Cell(*w, "Tabelle_Lufteintritt", 0, 1), QStringLiteral("    Standard Air Volume"));
    // Mass flow derived from the standard volume: 10000 m³/h × 1.2 kg/m³ = 12000 kg/h, the density
    // the volume field's hint names.
    EXPECT_EQ(Cell(*w, "Tabelle_Lufteintritt", 1, 2), QStringLiteral("12000"));
    EXPECT_EQ(Cell(*w, "Tabelle_Lufteintritt", 5, 5), QString::fromUtf8("°C"));
    EXPECT_EQ(Get<QLabel>(*w, "LB_Zuluft")->text(), QStringLiteral("Outside air"));
    EXPECT_EQ(Get<QLabel>(*w, "LB_Abluft")->text(), QStringLiteral("Return air"));
    // Before any calculation there are no results, the result commands are off and the value
    // columns of the outlet and process tables are blank.
    EXPECT_FALSE(w->ResultsValid());
    EXPECT_FALSE(ResultCommandsEnabled(*w));
    EXPECT_TRUE(ResultColumnsEmpty(*w, {1, 3}));
    EXPECT_EQ(Get<QTabWidget>(*w, "RegisterDaten")->currentIndex(), 0);
    EXPECT_EQ(Get<QTabWidget>(*w, "RegisterDaten")->tabText(1), QStringLiteral("  Process data  "));

    EXPECT_EQ(w->width(), 648);
    EXPECT_EQ(Grid(*w, "Tabelle_Lufteintritt")->ColCount(), 6);
    EXPECT_EQ(Grid(*w, "Tabelle_Lufteintritt")->ColWidth(0), 177);
    // The window can be minimised but not maximised.
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(seams_.messages.empty());
}

TEST_F(MainWindowTest, CalculateShowsTheEngineResultsDigitForDigitInBothUnitSystems)
{
    auto w = StartWindow();
    // Only the supply temperature differs from the defaults; committing it must not enable the
    // result commands.
    Enter(*w, "Edit_Temp11", "-15");
    EXPECT_FALSE(ResultCommandsEnabled(*w));
    Calculate(*w);
    EXPECT_TRUE(seams_.messages.empty());
    ASSERT_TRUE(w->ResultsValid());
    EXPECT_TRUE(ResultCommandsEnabled(*w));
    // The engine is run with the same inputs, and its status must be 0 before its fields are worth
    // comparing.
    const Json winter = Rotorcalc(RotorRequest(-15, 90, 22, 40));
    ASSERT_EQ(winter["Status"], 0);
    ExpectTablesShow(*w, winter, Season::Winter, UnitSystem::SI);

    // Inch-pound through the settings window: the entries keep their values, shown in the new
    // units, and the next calculation shows the same results in those units.
    ChooseUnits(*w, UnitSystem::IP);
    EXPECT_EQ(w->GetUnitSystem(), UnitSystem::IP);
    // The records keep their values and only the texts change: 10000 m³/h is about 5886 scfm, -15
    // °C is 5 °F, 22 °C is 71.6 °F, and relative humidity stays as it is.
    EXPECT_EQ(Texts(*w, kWinterFields), (QStringList{"5886", "5", "90", "5886", "71.6", "40"}));
    EXPECT_EQ(Cell(*w, "Tabelle_Lufteintritt", 5, 1), QStringLiteral("scfm"));
    // A change of units clears the results, so F9 must calculate again before the tables are
    // compared.
    EXPECT_FALSE(w->ResultsValid());
    QTest::keyClick(w.get(), Qt::Key_F9);
    ASSERT_TRUE(w->ResultsValid());
    // The same engine reply is compared again; only Expected's conversion and digit count change
    // with the units.
    ExpectTablesShow(*w, winter, Season::Winter, UnitSystem::IP);

    ChooseUnits(*w, UnitSystem::SI);
    // Back in SI the texts and the records equal the typed values exactly, so the round trip
    // through the rounded inch-pound texts does not change the inputs.
    EXPECT_EQ(Texts(*w, kWinterFields), (QStringList{"10000", "-15", "90", "10000", "22", "40"}));
    EXPECT_EQ(w->WinterRecord().State11.Temp, -15);
    EXPECT_EQ(w->WinterRecord().State11.SVol, 10000);
    // The settings dialog was opened once per unit change, and the seam records it by its object
    // name.
    EXPECT_EQ(seams_.dialogs, (std::vector<QString>{"FormOptionen", "FormOptionen"}));
}

TEST_F(MainWindowTest, AnyLaterChangeClearsTheResults)
{
    auto w = StartWindow();
    // With seasons on, the summer-columns button exists, so it can be one of the changes below.
    Get<QAction>(*w, "Menu_Optionen_UseSeasons")->trigger();
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"air quantity", [&] { Enter(*w, "Edit_SVol21", "9000"); }},
        {"matrix type", [&] { Choose(Get<QComboBox>(*w, "Combo_Rotortyp"), 0); }},
        {"profile", [&] { Choose(Get<QComboBox>(*w, "Combo_Rotorprofil"), 0); }},
        {"diameter", [&] { Enter(*w, "Edit_Rad", "1800"); }},
        {"standard size", [&] { w->SelectStandardSize(6); }},
        {"summer columns shown", [&] { Get<QToolButton>(*w, "Button_Seasons")->click(); }},
    };
    // Each change starts from a fresh, valid calculation, so every entry is checked on its own and
    // not against a state the previous change already cleared.
    for (const auto& [what, change] : changes) {
        Calculate(*w);
        ASSERT_TRUE(w->ResultsValid()) << what;
        ASSERT_FALSE(ResultColumnsEmpty(*w, {1, 3})) << what;
        change();
        EXPECT_FALSE(w->ResultsValid()) << what;
        EXPECT_FALSE(ResultCommandsEnabled(*w)) << what;
        EXPECT_TRUE(ResultColumnsEmpty(*w, {1, 3})) << what;
        // Row 9 holds the inlet enthalpy; it is derived from the inputs alone and stays when the
        // results are cleared.
        EXPECT_FALSE(Cell(*w, "Tabelle_Lufteintritt", 1, 9).isEmpty()) << what; // the inlet stays
    }
    EXPECT_TRUE(seams_.messages.empty());
}

TEST_F(MainWindowTest, SeasonsOnAndOff)
{
    auto w = StartWindow();
    const int top = Get<QWidget>(*w, "Panel_Lufteintritt")->y();
    const int height = w->centralWidget()->height();
    QAction* seasons = Get<QAction>(*w, "Menu_Optionen_UseSeasons");
    EXPECT_EQ(QString(seasons->text()).remove(QLatin1Char('&')), QStringLiteral("Heating / Cooling"));
    seasons->trigger();
    EXPECT_TRUE(seasons->isChecked());
    EXPECT_TRUE(Get<QLineEdit>(*w, "Edit_Winter")->isVisible());
    EXPECT_EQ(Get<QLineEdit>(*w, "Edit_Winter")->text(), QStringLiteral("Heating"));
    EXPECT_FALSE(Get<QLineEdit>(*w, "Edit_Sommer")->isVisible());
    // The seasons panel pushes the inlet panel and the central area down by 25 pixels. The window
    // grows by the same amount and keeps its width until the summer columns are shown.
    EXPECT_EQ(Get<QWidget>(*w, "Panel_Lufteintritt")->y(), top + 25);
    EXPECT_EQ(w->centralWidget()->height(), height + 25);
    EXPECT_EQ(w->height(), w->centralWidget()->height() + w->menuBar()->height());
    EXPECT_EQ(w->width(), 648);

    Get<QToolButton>(*w, "Button_Seasons")->click();
    EXPECT_EQ(w->GetSeasonView(), SeasonView::WinterAndSummer);
    // The summer columns widen the window by 158 pixels and the inlet table from 6 to 10 columns.
    EXPECT_EQ(w->width(), 648 + 158);
    EXPECT_TRUE(Get<QLineEdit>(*w, "Edit_Sommer")->isVisible());
    EXPECT_EQ(Get<QLineEdit>(*w, "Edit_Sommer")->text(), QStringLiteral("Cooling"));
    TDatenGrid* inlet = Grid(*w, "Tabelle_Lufteintritt");
    EXPECT_EQ(inlet->ColCount(), 10);
    EXPECT_EQ(inlet->ColWidth(4), 15);
    EXPECT_EQ(inlet->Cell(9, 5), QString::fromUtf8("°C"));
    // In the wider table, column 5 holds the summer supply value, while in the six-column table it
    // holds the units, as the check after switching off shows.
    EXPECT_EQ(inlet->Cell(5, 5), QStringLiteral("32.0")); // the summer record got its inlet states
    ExpectFieldsOverTheirCells(*w, 1, 6, true);

    Calculate(*w);
    ASSERT_TRUE(w->ResultsValid());
    ExpectTablesShow(*w, Rotorcalc(RotorRequest(-12, 90, 22, 40)), Season::Winter, UnitSystem::SI);
    // Each season is compared with its own engine run; the summer inputs are the summer defaults
    // 32/40 and 22/50.
    ExpectTablesShow(*w, Rotorcalc(RotorRequest(32, 40, 22, 50)), Season::Summer, UnitSystem::SI);

    // Switching the option off returns to winter only; the winter results stay.
    seasons->trigger();
    EXPECT_FALSE(seasons->isChecked());
    EXPECT_EQ(w->GetSeasonView(), SeasonView::WinterOnly);
    EXPECT_EQ(w->width(), 648);
    EXPECT_EQ(w->centralWidget()->height(), height);
    EXPECT_EQ(inlet->ColCount(), 6);
    EXPECT_EQ(inlet->Cell(5, 5), QString::fromUtf8("°C"));
    EXPECT_EQ(Cell(*w, "Tabelle_Prozessdaten", 5, 4), QStringLiteral("kW"));
    EXPECT_FALSE(Field(*w, "Edit_Temp11_S")->isVisible());
    EXPECT_FALSE(Get<QWidget>(*w, "Panel_Seasons")->isVisible());
    EXPECT_TRUE(w->ResultsValid());
}

TEST_F(MainWindowTest, FreezingNoteOfEitherSeason)
{
    auto w = StartWindow();
    QLabel* hint = Get<QLabel>(*w, "LB_Hinweis");
    const auto centre = [hint] { return hint->x() + hint->width() / 2.0; };
    // At -20 °C supply air the winter record reports a frost risk after the calculation.
    Enter(*w, "Edit_Temp11", "-20");
    Calculate(*w);
    ASSERT_TRUE(w->WinterRecord().FrostRisk);
    EXPECT_TRUE(hint->isVisibleTo(w.get()));
    EXPECT_EQ(hint->text(), QStringLiteral("Freezing limit not considered!"));
    EXPECT_TRUE(hint->font().italic());
    // The label is made 1.2 times as wide as its text and is then centred under the tables.
    EXPECT_EQ(hint->width(), std::lround(hint->fontMetrics().horizontalAdvance(hint->text()) * 1.2));
    EXPECT_NEAR(centre(), 245, 1);
    // Committing an entry clears the results, and the note goes with them.
    Enter(*w, "Edit_Temp11", "-12");
    EXPECT_FALSE(hint->isVisibleTo(w.get()));

    // Summer with frost, winter without: the note once, centred under the wider tables.
    Get<QAction>(*w, "Menu_Optionen_UseSeasons")->trigger();
    Get<QToolButton>(*w, "Button_Seasons")->click();
    Enter(*w, "Edit_Temp11_S", "-25");
    Calculate(*w);
    ASSERT_FALSE(w->WinterRecord().FrostRisk);
    // Only the summer record has the frost risk here; the note is shown once and centred under the
    // wider, two-season tables.
    ASSERT_TRUE(w->SummerRecord().FrostRisk);
    EXPECT_EQ(hint->text(), QStringLiteral("Freezing limit not considered!"));
    EXPECT_NEAR(centre(), 324, 1);
    // Back to winter only: the results stay, the note goes with the summer record.
    Get<QToolButton>(*w, "Button_Seasons")->click();
    EXPECT_TRUE(w->ResultsValid());
    EXPECT_FALSE(hint->isVisibleTo(w.get()));
}

TEST_F(MainWindowTest, LeakageCommandChecksTheAirDataWhileResultsAreInvalid)
{
    auto w = StartWindow();
    QAction* leakage = Get<QAction>(*w, "Menu_Ansicht_Leakage");
    // The leakage command stays available while the results are invalid; using it runs the
    // air-data check first.
    EXPECT_TRUE(leakage->isVisible());
    EXPECT_TRUE(leakage->isEnabled());
    EXPECT_TRUE(Get<QPushButton>(*w, "Button_Leakage")->isVisible());
    // 85 °C exhaust air is above the 80 °C limit, so the check reports one error and sets the
    // high-temperature flag.
    Enter(*w, "Edit_Temp21", "85");
    leakage->trigger();
    ASSERT_EQ(seams_.messages.size(), 1u);
    EXPECT_EQ(seams_.messages[0].caption, QStringLiteral("Error!"));
    EXPECT_TRUE(w->LastCheckMessages().test(CheckMessage::TemperatureHigh));
}

TEST_F(MainWindowTest, PlausibilityMessagesBeforeTheCalculation)
{
    auto w = StartWindow();
    // -31 °C lies outside the -30 .. 80 °C range, an error that stops the calculation.
    Enter(*w, "Edit_Temp11", "-31");
    Calculate(*w);
    ASSERT_EQ(seams_.messages.size(), 1u);
    EXPECT_EQ(seams_.messages[0].caption, QStringLiteral("Error!"));
    EXPECT_EQ(seams_.messages[0].text, QString::fromUtf8("The temperature is not in the range -30 .. 80°C !"));
    EXPECT_FALSE(w->ResultsValid());

    seams_.messages.clear();
    Enter(*w, "Edit_Temp11", "-12");
    // 6600 against 10000 m³/h gives message 7 as a warning, which does not stop the calculation.
    Enter(*w, "Edit_SVol21", "6600");
    Calculate(*w);
    ASSERT_EQ(seams_.messages.size(), 1u);
    EXPECT_EQ(seams_.messages[0].caption, QStringLiteral("Attention!"));
    EXPECT_EQ(seams_.messages[0].text, CheckMessageText(7, UnitSystem::SI));
    EXPECT_TRUE(w->ResultsValid()); // a warning lets the calculation run

    seams_.messages.clear();
    Enter(*w, "Edit_SVol21", "10000");
    // 20400 against 10000 m³/h gives message 8 as an error. It is reported once, although both
    // streams take part.
    Enter(*w, "Edit_SVol11", "20400");
    Calculate(*w);
    ASSERT_EQ(seams_.messages.size(), 1u);
    EXPECT_EQ(seams_.messages[0].caption, QStringLiteral("Error!"));
    EXPECT_EQ(seams_.messages[0].text, CheckMessageText(8, UnitSystem::SI)); // once
    EXPECT_FALSE(w->ResultsValid());

    // Both seasons: the captions as the user typed them name the seasons.
    seams_.messages.clear();
    Enter(*w, "Edit_SVol11", "10000");
    Enter(*w, "Edit_SVol21", "6600");
    // With both seasons shown, the message is prefixed by the winter caption as typed and a blank
    // line. Only the winter season is unbalanced here, so there is still one message.
    Get<QAction>(*w, "Menu_Optionen_UseSeasons")->trigger();
    Get<QToolButton>(*w, "Button_Seasons")->click();
    Get<QLineEdit>(*w, "Edit_Winter")->setText(QStringLiteral("Winter 2017"));
    Calculate(*w);
    ASSERT_EQ(seams_.messages.size(), 1u);
    EXPECT_EQ(seams_.messages[0].text, QStringLiteral("Winter 2017:\n\r\n\r") + CheckMessageText(7, UnitSystem::SI));
    EXPECT_EQ(seams_.messages[0].caption, QStringLiteral("Attention!"));
    EXPECT_TRUE(w->ResultsValid());
}

TEST_F(MainWindowTest, RotorPanelEdgeCases)
{
    auto w = StartWindow();
    QComboBox* series = Get<QComboBox>(*w, "Combo_RahmenMaterial");
    QListWidget* sizes = Get<QListWidget>(*w, "Liste_Baugroessen");
    TIntEdit* diameter = Get<TIntEdit>(*w, "Edit_Rad");

    // HXG to HXV with 2000 x 2000 and 1880 mm: the wheel is reduced to the largest that fits.
    Choose(series, 2);
    EXPECT_EQ(Get<QLabel>(*w, "L_Tiefe")->text(), QStringLiteral("330"));
    EXPECT_EQ(Get<QLabel>(*w, "L_MaxRad")->text(), QStringLiteral("1875"));
    EXPECT_EQ(diameter->text(), QStringLiteral("1875"));
    EXPECT_EQ(w->WinterRecord().Diameter, 1875);
    EXPECT_EQ(Get<QLabel>(*w, "L_Baugroesse")->text(), QStringLiteral("HXV-E-E18-2000/2000-1875"));

    // A typed diameter above the largest is reset to it; a standard size brings its own diameter.
    Choose(series, 1);
    // A diameter above the largest for the housing is reset to that largest value when it is
    // committed.
    Enter(diameter, QStringLiteral("2500"));
    EXPECT_EQ(diameter->text(), QStringLiteral("1880"));
    Enter(diameter, QStringLiteral("1900"));
    // The standard size sets height, width and diameter together and overrides the 1900 just
    // typed.
    w->SelectStandardSize(0);
    EXPECT_EQ(Get<TIntEdit>(*w, "Edit_Hoehe")->text(), QStringLiteral("600"));
    EXPECT_EQ(Get<TIntEdit>(*w, "Edit_Breite")->text(), QStringLiteral("750"));
    EXPECT_EQ(diameter->text(), QStringLiteral("505"));

    // The list index stays when the new series has it, else the last entry.
    Choose(series, 0);
    // Row 20 exists in the first series. The second series has 17 sizes, so the selection falls
    // back to its last row, 16, while the housing entries keep 5250 because a change of series
    // selects no size.
    sizes->setCurrentRow(20);
    EXPECT_EQ(Get<QLabel>(*w, "L_Baugroesse")->text(), QStringLiteral("HXL-E-E18-5250/5250-4850"));
    Choose(series, 1);
    EXPECT_EQ(sizes->count(), 17);
    EXPECT_EQ(sizes->currentRow(), 16);
    EXPECT_EQ(Get<TIntEdit>(*w, "Edit_Hoehe")->text(), QStringLiteral("5250")); // a series change picks no size

    // HXL 5000 x 5000: 4760 mm is calculated, 2500 mm is below the smallest wheel (2860 mm).
    Enter(*w, "Edit_SVol11", "40000"); // a face velocity the check accepts for such a wheel
    Enter(*w, "Edit_SVol21", "40000");
    Choose(series, 0);
    sizes->setCurrentRow(19);
    EXPECT_EQ(diameter->text(), QStringLiteral("4760"));
    Calculate(*w);
    EXPECT_TRUE(seams_.messages.empty());
    EXPECT_TRUE(w->ResultsValid());
    // 2500 mm is below the smallest wheel of this housing, so the calculation is refused with text
    // 112 as an error message.
    Enter(diameter, QStringLiteral("2500"));
    Calculate(*w);
    ASSERT_EQ(seams_.messages.size(), 1u);
    EXPECT_EQ(seams_.messages[0].text, LoadText(112));
    EXPECT_EQ(seams_.messages[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(seams_.messages[0].kind, MessageKind::Error);
    EXPECT_FALSE(w->ResultsValid());
}

TEST_F(MainWindowTest, BadEntriesAreReportedAndKeepTheLastValidInputs)
{
    auto w = StartWindow();
    // Text that is no number: reported when committed and again by the calculate command.
    Enter(*w, "Edit_Temp11", "abc");
    // Invalid text is reported when it is committed and never reaches the record, which keeps -12.
    ASSERT_EQ(seams_.messages.size(), 1u);
    EXPECT_EQ(seams_.messages[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(seams_.messages[0].text, QStringLiteral("'abc' is not a valid number."));
    EXPECT_EQ(w->WinterRecord().State11.Temp, -12);
    // F9 reports the same invalid entry again, which makes two messages, and no results are
    // produced.
    QTest::keyClick(w.get(), Qt::Key_F9);
    EXPECT_EQ(seams_.messages.size(), 2u);
    EXPECT_FALSE(w->ResultsValid());
    Enter(*w, "Edit_Temp11", "-12");

    // A housing of 0 x 0 keeps the diameter and is reported at calculation time.
    seams_.messages.clear();
    // A 0 x 0 housing is accepted on entry without a message and leaves the diameter alone; it is
    // refused only when the calculation runs.
    Enter(*w, "Edit_Hoehe", "0");
    Enter(*w, "Edit_Breite", "0");
    EXPECT_TRUE(seams_.messages.empty());
    EXPECT_EQ(Get<TIntEdit>(*w, "Edit_Rad")->text(), QStringLiteral("1880"));
    Calculate(*w);
    ASSERT_EQ(seams_.messages.size(), 1u);
    EXPECT_EQ(seams_.messages[0].text, QStringLiteral("The minimum housing dimension is 600 mm!"));
    EXPECT_FALSE(w->ResultsValid());
    Enter(*w, "Edit_Hoehe", "2000");
    Enter(*w, "Edit_Breite", "2000");
    // A number too large for an integer is reported on entry, and the record keeps 1880.
    Enter(*w, "Edit_Rad", "99999999999"); // beyond an integer
    EXPECT_EQ(seams_.messages.size(), 2u);
    EXPECT_EQ(w->WinterRecord().Diameter, 1880);
    Enter(*w, "Edit_Rad", "1880");
    // The message count stays at 2, so this calculation added no message.
    Calculate(*w);
    EXPECT_EQ(seams_.messages.size(), 2u);
    EXPECT_TRUE(w->ResultsValid());

    // A summer temperature outside -30 .. 80 is refused on entry; a winter one only at calculation.
    seams_.messages.clear();
    Get<QAction>(*w, "Menu_Optionen_UseSeasons")->trigger();
    Get<QToolButton>(*w, "Button_Seasons")->click();
    // The summer temperature is range-checked on entry; the refusal uses its own text and caption,
    // and the record keeps 32.
    Enter(*w, "Edit_Temp11_S", "81");
    ASSERT_EQ(seams_.messages.size(), 1u);
    EXPECT_EQ(seams_.messages[0].text, QStringLiteral("Please enter a number between -30 and 80"));
    EXPECT_EQ(seams_.messages[0].caption, QStringLiteral("Temperature"));
    EXPECT_EQ(w->SummerRecord().State11.Temp, 32);
    Enter(*w, "Edit_Temp11_S", "32");
    // The same value in a winter field reaches the record without a message; the check runs only
    // at calculation time and names the season in its caption.
    Enter(*w, "Edit_Temp21", "81");
    EXPECT_EQ(seams_.messages.size(), 1u);
    EXPECT_EQ(w->WinterRecord().State21.Temp, 81);
    Calculate(*w);
    ASSERT_EQ(seams_.messages.size(), 2u);
    EXPECT_EQ(seams_.messages[1].caption, QStringLiteral("Error!"));
    EXPECT_TRUE(seams_.messages[1].text.startsWith(QStringLiteral("Heating:\n\r\n\r") + CheckMessageText(2, UnitSystem::SI)));
}

TEST_F(MainWindowTest, ExtremeEntriesBlockTheCalculationWithAMessage)
{
    auto w = StartWindow();
    const struct {
        const char* field;
        const char* text;
        const char* restore;
    } cases[] = {
        {"Edit_Temp11", "1e300", "-12"},  {"Edit_SVol11", "1e308", "10000"}, {"Edit_SVol21", "0", "10000"},
        {"Edit_Feuchte11", "-5", "90"},   {"Edit_Feuchte21", "1000", "40"}, {"Edit_Rad", "-1880", "1880"},
        {"Edit_Hoehe", "2147483647", "2000"},
    };
    // Each case must give exactly one message and no results. The field is then restored, so the
    // next case starts from valid inputs.
    for (const auto& c : cases) {
        seams_.messages.clear();
        Enter(*w, c.field, c.text);
        Calculate(*w);
        EXPECT_EQ(seams_.messages.size(), 1u) << c.field << " " << c.text;
        EXPECT_FALSE(w->ResultsValid()) << c.field << " " << c.text;
        Enter(*w, c.field, c.restore);
    }
    // The final clean calculation matching the engine's defaults shows that every restore brought
    // the window fully back.
    seams_.messages.clear();
    Calculate(*w);
    EXPECT_TRUE(seams_.messages.empty());
    EXPECT_TRUE(w->ResultsValid());
    ExpectTablesShow(*w, Rotorcalc(RotorRequest(-12, 90, 22, 40)), Season::Winter, UnitSystem::SI);
}

// Hot, humid air at 600 mbar condensing on a condensation matrix: the records cannot be
// calculated. The user is told so and sees no results.
TEST_F(MainWindowTest, ACalculationThatFailsIsReportedAndShowsNoResults)
{
    auto w = StartWindow();
    // 600 mbar, a condensation matrix and warm, humid outside air make the records impossible to
    // calculate; the record reports status 100.
    Settings(*w, [](QDialog& d) { Enter(Get<TNumEditBase>(d, "Edit_Luftdruck"), QStringLiteral("600")); });
    Choose(Get<QComboBox>(*w, "Combo_Rotortyp"), 0);
    ASSERT_EQ(w->WinterRecord().MatrixType, 0);
    Enter(*w, "Edit_Temp11", "28");
    Enter(*w, "Edit_Feuchte11", "70");
    Enter(*w, "Edit_Temp21", "20");
    Enter(*w, "Edit_Feuchte21", "50");
    seams_.messages.clear();
    Calculate(*w);
    EXPECT_EQ(w->WinterRecord().Status, 100);
    // Earlier messages are cleared before the calculation, so the last message is the one that
    // reports the failure.
    ASSERT_FALSE(seams_.messages.empty());
    EXPECT_EQ(seams_.messages.back().text,
              QStringLiteral("The calculation failed for these air conditions. Please check the entries."));
    EXPECT_EQ(seams_.messages.back().caption, QStringLiteral("Error"));
    EXPECT_FALSE(w->ResultsValid());
    EXPECT_FALSE(ResultCommandsEnabled(*w));
    // Row 2 of the outlet table is the outlet temperature, left blank when the calculation fails.
    EXPECT_EQ(Cell(*w, "Tabelle_Luftaustritt", 1, 2), QString());
}

TEST_F(MainWindowTest, SettingsWindowRoundTrip)
{
    auto w = StartWindow();
    Enter(*w, "Edit_Feuchte21", "50");

    // Cancel changes nothing.
    Settings(*w, [](QDialog& d) { Get<QRadioButton>(d, "RadioButton_US")->click(); }, false);
    EXPECT_EQ(w->GetUnitSystem(), UnitSystem::SI);

    // Absolute humidity and actual volume: the fields move to their rows and show the records'
    // values; the rows they left show what the records derive.
    Settings(*w, [](QDialog& d) {
        Choose(Get<QComboBox>(d, "Combo_Feuchte"), 1);
        Choose(Get<QComboBox>(d, "Combo_Luftmenge"), 1);
    });
    EXPECT_EQ(w->HumidityInputKind(), 1);
    EXPECT_EQ(w->AirVolumeInputKind(), 1);
    ExpectFieldsOverTheirCells(*w, 4, 7, false);
    EXPECT_EQ(Field(*w, "Edit_Feuchte21")->text(), FormatGeneral(RoundTo(w->WinterRecord().State21.X, 1)));
    EXPECT_EQ(Field(*w, "Edit_SVol11")->text(), FormatGeneral(RoundTo(w->WinterRecord().State11.AVol, 0)));
    // The rows the fields left now show derived values; the standard volume keeps the typed 10000.
    EXPECT_EQ(Cell(*w, "Tabelle_Lufteintritt", 1, 1), QStringLiteral("10000"));
    EXPECT_EQ(Cell(*w, "Tabelle_Lufteintritt", 5, 4), QString::fromUtf8("m³/h"));

    // Mass flow; then back: relative humidity and standard volume show the entries again.
    Settings(*w, [](QDialog& d) { Choose(Get<QComboBox>(d, "Combo_Luftmenge"), 2); });
    ExpectFieldsOverTheirCells(*w, 2, 7, false);
    EXPECT_EQ(Field(*w, "Edit_SVol21")->text(), FormatGeneral(RoundTo(w->WinterRecord().State21.MassFlow, 0)));
    Settings(*w, [](QDialog& d) {
        Choose(Get<QComboBox>(d, "Combo_Feuchte"), 0);
        Choose(Get<QComboBox>(d, "Combo_Luftmenge"), 0);
    });
    // Going back shows the texts as typed, including the 50 % entered at the start of the test.
    EXPECT_EQ(Texts(*w, kWinterFields), (QStringList{"10000", "-12", "90", "10000", "22", "50"}));

    // Separators, pressure and the effectiveness options.
    Settings(*w, [](QDialog& d) {
        Get<QLineEdit>(d, "Edit_DecimalSeparator")->setText(QStringLiteral(","));
        Get<QLineEdit>(d, "Edit_ThousandSeparator")->setText(QStringLiteral("."));
        Enter(Get<TNumEditBase>(d, "Edit_Luftdruck"), QStringLiteral("950"));
        Get<QRadioButton>(d, "RadioButton_PHI_USA")->click();
    });
    // The new pressure reaches both the window and the winter record.
    EXPECT_EQ(ProgramSeparators().decimal, QLatin1Char(','));
    EXPECT_EQ(w->AirPressure(), 950);
    EXPECT_EQ(w->WinterRecord().AirPressure, 950);
    EXPECT_TRUE(w->Effectiveness().useAhriEffectiveness);
    EXPECT_TRUE(w->Effectiveness().totalEffectiveness);
    EXPECT_FALSE(w->Effectiveness().energyEfficiencyClass);
    EXPECT_EQ(Cell(*w, "Tabelle_Prozessdaten", 0, 0), QStringLiteral("Effectiveness Sensible"));
    EXPECT_EQ(Cell(*w, "Tabelle_Prozessdaten", 0, 2), QStringLiteral("Effectiveness Total"));
    // The inlet table now uses the comma as its decimal separator.
    EXPECT_EQ(Cell(*w, "Tabelle_Lufteintritt", 1, 5), QStringLiteral("-12,0"));
    Calculate(*w);
    ASSERT_TRUE(w->ResultsValid());
    // With these options, row 2 shows the record's total effectiveness in place of the energy
    // class.
    EXPECT_EQ(Cell(*w, "Tabelle_Prozessdaten", 1, 2), FormatFixed(w->WinterRecord().AhriTotal1, 1));
    EXPECT_TRUE(Cell(*w, "Tabelle_Prozessdaten", 1, 2).contains(QLatin1Char(',')));
    // The separators are program-wide, not per window, so they are reset here for the tests that
    // follow.
    SetProgramSeparators({QLatin1Char('.'), QLatin1Char(',')});
}

TEST_F(MainWindowTest, SettingsWrittenAtCloseRestoreTheSameWindow)
{
    QStringList fields, summerFields;
    QString designation;
    {
        auto w = StartWindow();
        Get<QAction>(*w, "Menu_Optionen_UseSeasons")->trigger();
        Get<QToolButton>(*w, "Button_Seasons")->click();
        Choose(Get<QComboBox>(*w, "Combo_RahmenMaterial"), 3); // HXK
        Choose(Get<QComboBox>(*w, "Combo_Rotortyp"), 1);       // K
        Choose(Get<QComboBox>(*w, "Combo_Rotorprofil"), 2);    // E16
        Get<QListWidget>(*w, "Liste_Baugroessen")->setCurrentRow(4);
        Enter(*w, "Edit_Rad", "1500");
        Enter(*w, "Edit_Temp11", "-8.5");
        Enter(*w, "Edit_Feuchte21", "35.5");
        Enter(*w, "Edit_SVol11_S", "8000");
        Enter(*w, "Edit_Temp21_S", "24");
        Settings(*w, [](QDialog& d) {
            Get<QRadioButton>(d, "RadioButton_US")->click();
            Choose(Get<QComboBox>(d, "Combo_Feuchte"), 2); // wet-bulb temperature
        });
        fields = Texts(*w, kWinterFields);
        summerFields = Texts(*w, kSummerFields);
        designation = Get<QLabel>(*w, "L_Baugroesse")->text();
        EXPECT_EQ(designation, QStringLiteral("HXK-K-E16-1750/1750-1500"));
        // Closing through the menu writes the settings file that the block below reads.
        Get<QAction>(*w, "Menu_Datei_Beenden")->trigger();
        EXPECT_FALSE(w->isVisible());
    }
    TIniDatei ini(kSettingsFileName, QStringLiteral("#"));
    EXPECT_EQ(ini.ReadInteger(kGlobalSection, kVersionKey, 0), 201710);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("ROTOR"), QStringLiteral("Housing"), 0), 4);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("ROTOR"), QStringLiteral("AirState"), 0), 7);
    EXPECT_EQ(ini.ReadFloat(QStringLiteral("ROTOR"), QStringLiteral("Temp11"), 0), -8.5);
    EXPECT_EQ(ini.ReadFloat(QStringLiteral("ROTOR"), QStringLiteral("SVol11_S"), 0), 8000);

    // The second window starts from that file and must show the same units, input kind, entries,
    // size and designation.
    auto next = StartWindow();
    EXPECT_EQ(next->GetUnitSystem(), UnitSystem::IP);
    EXPECT_EQ(next->HumidityInputKind(), 7);
    EXPECT_TRUE(next->UseSeasons());
    // Seasons stay on, but the view always starts with winter only, even though the summer columns
    // were open at close.
    EXPECT_EQ(next->GetSeasonView(), SeasonView::WinterOnly); // the view starts with winter only
    EXPECT_EQ(Texts(*next, kWinterFields), fields);
    EXPECT_EQ(Texts(*next, kSummerFields), summerFields);
    EXPECT_EQ(Get<QLabel>(*next, "L_Baugroesse")->text(), designation);
    EXPECT_EQ(Get<QListWidget>(*next, "Liste_Baugroessen")->currentRow(), 4);
    EXPECT_EQ(next->WinterRecord().State11.Temp, -8.5);
    // The humidity was stored as a wet-bulb temperature and is converted back, so it is compared
    // within a tolerance.
    EXPECT_NEAR(next->WinterRecord().State21.Humidity, 35.5, 1e-3); // given as wet-bulb temperature now
    EXPECT_EQ(next->SummerRecord().State21.Temp, 24);
    EXPECT_TRUE(seams_.messages.empty());
}

// Under the largest diameter the panel shows the rotor weight and the motor, the engine's values in
// the current units, after every change of the panel; the data sheet prints the same numbers.
TEST_F(MainWindowTest, PanelShowsWeightAndMotorAsTheDataSheetPrintsThem)
{
    auto w = StartWindow();
    // Runs the engine twice, once in weight mode and once for the full record at that diameter,
    // then checks the panel labels and the data sheet against those values.
    const auto expectPanel = [&](int diameter, UnitSystem units) {
        SCOPED_TRACE(diameter);
        const Json weight = Rotorcalc({{"mode", "weight"}, {"HousingCode", 2}, {"Height", 2000}, {"Width", 2000},
                                       {"Diameter", diameter}, {"Profile", "E18"}, {"MatrixType", 1}});
        Json request = RotorRequest(-12, 90, 22, 40);
        request["Diameter"] = diameter;
        const Json motor = Rotorcalc(request);
        const bool ip = units == UnitSystem::IP;
        const double kg = weight["Weight"];
        const double watts = motor["MotorPower"];
        // In inch-pound, kilograms become pounds with factor 2.2046 and watts become horsepower.
        // Example: 500 W / 1000 / 0.7457 ≈ 0.67 HP, two decimals.
        const QString weightText = FormatFixed(ip ? kg * 2.2046 : kg, 0);
        const QString power = ip ? FormatFixed(watts / 1000 / 0.7457, 2) : FormatFixed(watts, 0);
        const QString current = FormatFixed(motor["MotorCurrent"], 2);
        EXPECT_EQ(Get<QLabel>(*w, "L_Gewicht")->text(), weightText);
        EXPECT_EQ(Get<QLabel>(*w, "L_kg")->text(), QString::fromLatin1(ip ? "lb" : "kg"));
        EXPECT_EQ(Get<QLabel>(*w, "L_Motor")->text(),
                  power + QString::fromLatin1(ip ? " HP / " : " W / ") + current + QStringLiteral(" A"));
        EXPECT_EQ(Get<QLabel>(*w, "LB_Gewicht")->text(), QStringLiteral("Weight"));
        EXPECT_EQ(Get<QLabel>(*w, "LB_Motor")->text(), QStringLiteral("Motor"));

        Calculate(*w);
        ASSERT_TRUE(w->ResultsValid());
        // The data sheet is drawn on a canvas that records its texts, and the panel's three texts
        // must each appear on it.
        RecordingCanvas sheet;
        DrawDataSheet(sheet, DataSheetValuesOf(w->CalculatedForPages()));
        for (const QString& text : {weightText, power, current}) EXPECT_TRUE(sheet.FindText(text)) << text.toStdString();
    };
    expectPanel(1880, UnitSystem::SI);
    Enter(*w, "Edit_Rad", "1500");
    expectPanel(1500, UnitSystem::SI);
    ChooseUnits(*w, UnitSystem::IP);
    expectPanel(1500, UnitSystem::IP);
}

// The entries under the supply-side heading are those of the outside air: so it reads in every
// language, over both seasons, and the data sheet copies it.
TEST_F(MainWindowTest, SupplySideHeadedOutsideAirInEveryLanguageAndOnTheDataSheet)
{
    auto w = StartWindow();
    Get<QAction>(*w, "Menu_Optionen_UseSeasons")->trigger();
    Get<QToolButton>(*w, "Button_Seasons")->click();
    // Each language is chosen through its own menu item, and the labels are checked in that
    // language.
    for (const LanguageInfo& language : OfferedLanguages()) {
        SCOPED_TRACE(language.fileCode);
        Get<QAction>(*w, (std::string("Menu_Optionen_") + language.fileCode).c_str())->trigger();
        const QString outside = LoadText(5);
        // Text 5 must differ from text 3, so the supply heading really uses the outside-air text.
        EXPECT_NE(outside, LoadText(3));
        EXPECT_EQ(Get<QLabel>(*w, "LB_Zuluft")->text(), outside);
        EXPECT_EQ(Get<QLabel>(*w, "LB_Zuluft_S")->text(), outside);
        EXPECT_EQ(Get<QLabel>(*w, "LB_Abluft")->text(), LoadText(4));
        Calculate(*w);
        RecordingCanvas sheet;
        DrawDataSheet(sheet, DataSheetValuesOf(w->CalculatedForPages()));
        // Over the winter and the summer columns, on two lines where it is longer than a column.
        const auto texts = sheet.Texts();
        int headings = 0;
        // A heading counts once when it is one text, or when two texts in a row, joined by a
        // space, form it. Two headings means one for winter and one for summer.
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (texts[i].text == outside ||
                (i + 1 < texts.size() && texts[i].text + ' ' + texts[i + 1].text == outside))
                ++headings;
        EXPECT_EQ(headings, 2);
    }
    // The language is program-wide, so English is restored for the tests that follow.
    Get<QAction>(*w, "Menu_Optionen_en")->trigger();
}

// The rotor panel's largest wheel is "max." as each language abbreviates it.
TEST_F(MainWindowTest, TheLargestWheelInTheLanguageOfTheWindow)
{
    auto w = StartWindow();
    for (const auto& [code, label] : {std::pair{"ru", "(макс. Диаметр ротора"}, std::pair{"pl", "(maks. "},
                                      std::pair{"en", "(max. Wheel diameter"}}) {
        // The language is changed through the menu, and the label must begin with that language's
        // abbreviation.
        Get<QAction>(*w, (std::string("Menu_Optionen_") + code).c_str())->trigger();
        EXPECT_TRUE(Get<QLabel>(*w, "LB_MaxRad")->text().startsWith(QString::fromUtf8(label)))
            << Get<QLabel>(*w, "LB_MaxRad")->text().toStdString();
    }
}

// The air-quantity and humidity fields say what the chosen kind means, in every language.
TEST_F(MainWindowTest, FieldHintsFollowTheInputKindInEveryLanguage)
{
    // Each language must have all six hint texts, 590 to 595, for every kind of volume and
    // humidity input.
    for (const LanguageInfo& language : OfferedLanguages())
        for (TextId id = 590; id <= 595; ++id)
            EXPECT_FALSE(LoadText(id, language.number).isEmpty()) << language.fileCode << " " << id;
    auto w = StartWindow();
    // With the defaults, the volume fields show hint 590 and the humidity fields hint 593; the
    // temperature field has no hint.
    EXPECT_EQ(Field(*w, "Edit_SVol11")->toolTip(), LoadText(590));
    EXPECT_TRUE(Field(*w, "Edit_SVol11")->toolTip().contains(QStringLiteral("1.2 kg/m³")));
    EXPECT_EQ(Field(*w, "Edit_Feuchte21_S")->toolTip(), LoadText(593));
    EXPECT_TRUE(Field(*w, "Edit_Temp11")->toolTip().isEmpty());
    // Mass flow and humidity ratio switch every volume field, in both seasons, to hint 592 and the
    // humidity fields to hint 594.
    Settings(*w, [](QDialog& d) {
        Choose(Get<QComboBox>(d, "Combo_Luftmenge"), 2);
        Choose(Get<QComboBox>(d, "Combo_Feuchte"), 1);
    });
    for (const char* name : {"Edit_SVol11", "Edit_SVol21", "Edit_SVol11_S", "Edit_SVol21_S"})
        EXPECT_EQ(Field(*w, name)->toolTip(), LoadText(592)) << name;
    EXPECT_EQ(Field(*w, "Edit_Feuchte11")->toolTip(), LoadText(594));
    // The hint follows a language change without the input kind being chosen again.
    Get<QAction>(*w, "Menu_Optionen_de")->trigger();
    EXPECT_EQ(Field(*w, "Edit_SVol11")->toolTip(), QStringLiteral("Massenstrom der feuchten Luft (trockene Luft und Wasserdampf)"));
    Get<QAction>(*w, "Menu_Optionen_en")->trigger();
}

TEST_F(MainWindowTest, SizeListKeysHelpAndLanguage)
{
    auto w = StartWindow();
    QListWidget* sizes = Get<QListWidget>(*w, "Liste_Baugroessen");
    QToolButton* dropDown = Get<QToolButton>(*w, "Button_DropDown");
    // Opening the list hides the designation label and moves the focus to the list.
    dropDown->click();
    EXPECT_TRUE(sizes->isVisible());
    EXPECT_FALSE(Get<QLabel>(*w, "L_Baugroesse")->isVisible());
    EXPECT_TRUE(sizes->hasFocus());
    // An arrow key picks the size at once, without Return: row 8 brings the 2250 housing and a
    // 2090 mm wheel.
    QTest::keyClick(sizes, Qt::Key_Down); // picks the next size at once
    EXPECT_EQ(sizes->currentRow(), 8);
    EXPECT_EQ(Get<TIntEdit>(*w, "Edit_Hoehe")->text(), QStringLiteral("2250"));
    EXPECT_EQ(Get<TIntEdit>(*w, "Edit_Rad")->text(), QStringLiteral("2090"));
    // Return closes the list, shows the designation again and gives the focus back to the
    // drop-down button.
    QTest::keyClick(sizes, Qt::Key_Return);
    EXPECT_FALSE(sizes->isVisible());
    EXPECT_TRUE(Get<QLabel>(*w, "L_Baugroesse")->isVisible());
    EXPECT_TRUE(dropDown->hasFocus());
    dropDown->click();
    // Moving the focus to another field also closes the list.
    Get<TIntEdit>(*w, "Edit_Breite")->setFocus(); // leaving the list closes it
    EXPECT_FALSE(sizes->isVisible());
    dropDown->click();
    // The escape command closes the list just as Return does and returns the focus.
    Get<QAction>(*w, "Menu_ESC")->trigger();
    EXPECT_FALSE(sizes->isVisible());
    EXPECT_TRUE(dropDown->hasFocus());

    Get<QAction>(*w, "Menu_Hilfe_Homepage")->trigger();
    Get<QAction>(*w, "Menu_Hilfe_EMail")->trigger();
    // Both commands open their addresses through the seam, which records them in place of starting
    // a program.
    ASSERT_EQ(seams_.urls.size(), 2u);
    EXPECT_EQ(seams_.urls[0], QUrl(QStringLiteral("https://www.velmarsund.com")));
    EXPECT_EQ(seams_.urls[1].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(seams_.urls[1].path(), QStringLiteral("support@velmarsund.com"));
    // The mail subject carries the window title, so it changes with the title.
    EXPECT_EQ(QUrlQuery(seams_.urls[1]).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Velmarsund Software: ") + w->windowTitle() + QStringLiteral(", Version 10/2017"));
    // Without a browser or a mail program the address is said instead.
    EXPECT_TRUE(seams_.messages.empty());
    // With the handler switched off, opening an address fails, and the window shows the address in
    // a message instead.
    seams_.urlHandler = false;
    Get<QAction>(*w, "Menu_Hilfe_Homepage")->trigger();
    Get<QAction>(*w, "Menu_Hilfe_EMail")->trigger();
    seams_.urlHandler = true;
    ASSERT_EQ(seams_.messages.size(), 2u);
    EXPECT_TRUE(seams_.messages[0].text.contains(QStringLiteral("https://www.velmarsund.com")));
    EXPECT_TRUE(seams_.messages[1].text.contains(QStringLiteral("support@velmarsund.com")));
    seams_.messages.clear();

    // A language change relabels the window; the user's season captions give way to the texts.
    Get<QAction>(*w, "Menu_Optionen_UseSeasons")->trigger();
    // A language change replaces a caption the user typed with the text of the new language.
    Get<QLineEdit>(*w, "Edit_Winter")->setText(QStringLiteral("Winter 2017"));
    Get<QAction>(*w, "Menu_Optionen_de")->trigger();
    EXPECT_EQ(Get<QLineEdit>(*w, "Edit_Winter")->text(), QStringLiteral("Heizfall"));
    // The supply-side entries are those of the outside air, as in every language.
    EXPECT_EQ(Get<QLabel>(*w, "LB_Zuluft")->text(), QStringLiteral("Außenluft"));
    EXPECT_EQ(Get<QPushButton>(*w, "Button_Berechnen")->text(), QStringLiteral("Berechnen"));
    EXPECT_EQ(Cell(*w, "Tabelle_Lufteintritt", 0, 3), QStringLiteral("Eintrittszustand"));
    // The series combo entry is its prefix followed by text 204 of the current language.
    EXPECT_EQ(Get<QComboBox>(*w, "Combo_RahmenMaterial")->currentText(), LoadText(204).prepend("HXG - "));
    // English is restored, since the language outlives this window.
    Get<QAction>(*w, "Menu_Optionen_en")->trigger();
}

} // namespace
} // namespace velmarsund
