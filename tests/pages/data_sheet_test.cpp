// The data sheet through the recording canvas, from the values a calculated selection gives.

#include "data_sheet_builder.h"
#include "data_sheet_page.h"
#include "daten_rwt.h"
#include "number_separators.h"
#include "recording_canvas.h"
#include "rotor_data.h"
#include "season_calculation.h"
#include "text_table.h"

#include <gtest/gtest.h>

#include <tuple>

namespace velmarsund {
namespace {

// Makes a calculated rotor. State 11 gets t11/phi11 and state 21 gets t21/phi21, both at a volume
// of 10000 and a pressure of 1013. The speed follows the matrix type, and the foil and profile
// geometry come from the decoded profile. Update runs on the filled fields, then CalculateSeason
// with a '.' decimal sign.
TDatenRWT Calculated(double t11, double phi11, double t21, double phi21, int matrixType = MatrixE,
                     int diameter = 1880, const char* profile = "E18")
{
    TDatenRWT r;
    r.AirPressure = 1013;
    r.MatrixType = static_cast<std::uint8_t>(matrixType);
    r.Diameter = diameter;
    r.Speed = DefaultSpeed(matrixType);
    r.WheelDepth = 200;
    const auto p = DecodeProfile(profile);
    r.FoilThickness = p->FoilThickness;
    r.ProfileHeight = p->ProfileHeight;
    r.ProfilePitch = p->ProfilePitch;
    r.State11.SVol = r.State21.SVol = 10000;
    r.State11.Temp = t11;
    r.State11.Humidity = phi11;
    r.State21.Temp = t21;
    r.State21.Humidity = phi21;
    r.Update();
    CalculateSeason(r, '.');
    return r;
}

// Each test starts from an English, winter-only selection of an E18 rotor, 2000 by 2000, in series
// 1.
class DataSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetCurrentLanguage(Language::English);
        // A point decimal sign and comma grouping, so values read "-12.0" and "22.0" in the
        // expectations.
        SetProgramSeparators({QLatin1Char('.'), QLatin1Char(',')});
        // Winter is -12 °C at 90 % outside against 22 °C at 40 %; summer is 32 °C at 40 % against
        // 22 °C at 50 %.
        winter_ = Calculated(-12, 90, 22, 40);
        summer_ = Calculated(32, 40, 22, 50);
        // The selection holds pointers to the fixture's members. Assigning a new value to winter_
        // in a test changes what BuildDataSheetValues reads without touching selection_.
        selection_.winter = &winter_;
        selection_.summer = &summer_;
        selection_.seriesIndex = 1;
        selection_.profile = QStringLiteral("E18");
        selection_.height = 2000;
        selection_.width = 2000;
        // The tests find the season captions by these two words.
        selection_.winterCaption = QStringLiteral("Heating");
        selection_.summerCaption = QStringLiteral("Cooling");
        selection_.frame.language = Language::English;
        // Only the language and version text of the frame are set.
        selection_.frame.versionText = QStringLiteral("10/17");
    }

    RecordingCanvas Draw(const DataSheetValues& values)
    {
        RecordingCanvas c;
        DrawDataSheet(c, values);
        return c;
    }
    // Draws whatever selection_ holds at the moment of the call, so tests change selection_ first.
    RecordingCanvas Draw() { return Draw(BuildDataSheetValues(selection_)); }

    // The texts drawn right-aligned at x with their top at y.
    static std::vector<QString> RightAt(const RecordingCanvas& c, double x, double y)
    {
        std::vector<QString> found;
        // The x must match exactly and empty texts are skipped. An empty result therefore means
        // nothing right-aligned starts at that point.
        for (const RecordedText& t : c.TextsAt(y))
            if (t.align == TextAlign::Right && t.at.x() == x && !t.text.isEmpty()) found.push_back(t.text);
        return found;
    }
    // Returns the first non-empty left-aligned text drawn exactly at (x, y), or nothing.
    static std::optional<RecordedText> LeftAt(const RecordingCanvas& c, double x, double y)
    {
        for (const RecordedText& t : c.TextsAt(y))
            if (t.align == TextAlign::Left && t.at.x() == x && !t.text.isEmpty()) return t;
        return std::nullopt;
    }

    TDatenRWT winter_;
    TDatenRWT summer_;
    DataSheetSelection selection_;
};

TEST_F(DataSheetTest, WinterOnlyColumnsEndAt1300And1650WithTheUnitsAt1680)
{
    const DataSheetValues v = BuildDataSheetValues(selection_);
    const RecordingCanvas c = Draw(v);
    // Standard air volume row (y 909) and the sensible heat (y 1790).
    EXPECT_EQ(RightAt(c, 1300, 909), std::vector<QString>{QStringLiteral("10000")}) << c.Dump().toStdString();
    EXPECT_EQ(RightAt(c, 1650, 909), std::vector<QString>{QStringLiteral("10000")});
    // Inlet table cells are taken as (column, row). Column 5 holds the units in winter-only view,
    // here the unit of the standard volume row 1.
    EXPECT_EQ(LeftAt(c, 1680, 909)->text, v.tables.inlet.Cell(5, 1));
    EXPECT_EQ(RightAt(c, 1300, 1790), std::vector<QString>{v.tables.process.Cell(1, 4)});
    EXPECT_EQ(RightAt(c, 1650, 1790), std::vector<QString>{v.tables.process.Cell(3, 4)});
    // 1600 and 1820 are the summer columns of the four-column view, so they stay empty here.
    EXPECT_TRUE(RightAt(c, 1600, 909).empty());
    EXPECT_TRUE(RightAt(c, 1820, 909).empty());
    // The headings over the value columns, bold.
    const auto heading = c.FindText(QStringLiteral("Outside air"));
    ASSERT_TRUE(heading);
    // The heading sits at the first value column's x, 1300, on y 856.
    EXPECT_EQ(heading->at, QPointF(1300, 856));
    EXPECT_EQ(heading->style, FontStyle::Bold);
    // Without the seasons option no season caption.
    EXPECT_FALSE(c.FindText(QStringLiteral("Heating")));
}

TEST_F(DataSheetTest, WinterAndSummerPrintsFourColumnsAndTheUnitsOfColumn9)
{
    // Both switches are needed for the four-column view; useSeasons alone keeps one season, as the
    // next test shows.
    selection_.view = SeasonView::WinterAndSummer;
    selection_.useSeasons = true;
    const DataSheetValues v = BuildDataSheetValues(selection_);
    const RecordingCanvas c = Draw(v);
    // Row 1047 reads left to right: winter outside -12.0, winter extract 22.0, summer outside
    // 32.0, summer extract 22.0.
    EXPECT_EQ(RightAt(c, 1130, 1047), std::vector<QString>{QStringLiteral("-12.0")}) << c.Dump().toStdString();
    EXPECT_EQ(RightAt(c, 1350, 1047), std::vector<QString>{QStringLiteral("22.0")});
    EXPECT_EQ(RightAt(c, 1600, 1047), std::vector<QString>{QStringLiteral("32.0")});
    EXPECT_EQ(RightAt(c, 1820, 1047), std::vector<QString>{QStringLiteral("22.0")});
    // With both seasons the units move to inlet column 9 and are drawn at x 1850.
    EXPECT_EQ(LeftAt(c, 1850, 1047)->text, v.tables.inlet.Cell(9, 5));
    EXPECT_EQ(v.tables.inlet.Cell(9, 5), QStringLiteral("°C"));
    // Each season's pair of columns has its own "Outside air" heading, hence two.
    EXPECT_EQ(c.TextsEqualTo(QStringLiteral("Outside air")).size(), 2u);
    const auto winter = c.FindText(QStringLiteral("Heating"));
    const auto summer = c.FindText(QStringLiteral("Cooling"));
    ASSERT_TRUE(winter && summer);
    // Each caption is centred over its season's pair of columns: 1180 for winter, 1650 for summer.
    EXPECT_EQ(winter->at, QPointF(1180, 814));
    EXPECT_EQ(summer->at, QPointF(1650, 814));
    EXPECT_EQ(winter->align, TextAlign::Centre);
}

TEST_F(DataSheetTest, SeasonsOptionInWinterOnlyCentresTheWinterCaptionAt1400)
{
    selection_.useSeasons = true;
    const RecordingCanvas c = Draw();
    const auto winter = c.FindText(QStringLiteral("Heating"));
    ASSERT_TRUE(winter);
    // With a single season the caption is centred at 1400 instead of 1180.
    EXPECT_EQ(winter->at, QPointF(1400, 814));
    EXPECT_FALSE(c.FindText(QStringLiteral("Cooling")));
}

TEST_F(DataSheetTest, WetBulbJoinsTheTemperatureRowsAndIsNeverARowOfItsOwn)
{
    for (bool wetBulb : {false, true}) {
        selection_.wetBulbOnDataSheet = wetBulb;
        const DataSheetValues v = BuildDataSheetValues(selection_);
        const RecordingCanvas c = Draw(v);
        // The label of the wet-bulb row, inlet cell (0, 8), must never be drawn on a line of its
        // own.
        EXPECT_FALSE(c.FindText(v.tables.inlet.Cell(0, 8))) << "the wet-bulb row";
        const QString suffix = wetBulb ? QStringLiteral(" (DB/WB)") : QString();
        // With wet bulb on, the temperature row's label gains " (DB/WB)".
        EXPECT_TRUE(c.FindText(v.tables.inlet.Cell(0, 5) + suffix));
        // The extract inlet cell reads "22.0" alone, or "22.0 / " followed by the wet-bulb value
        // from inlet cell (3, 8).
        const QString inlet = QStringLiteral("22.0") + (wetBulb ? QStringLiteral(" / ") + v.tables.inlet.Cell(3, 8)
                                                                : QString());
        EXPECT_EQ(RightAt(c, 1650, 1047), std::vector<QString>{inlet});
        const QString outlet = v.tables.outlet.Cell(1, 2) +
                               (wetBulb ? QStringLiteral(" / ") + v.tables.outlet.Cell(1, 5) : QString());
        // The outlet temperature at 1300 on row 1274 joins outlet cells (1, 2) and (1, 5) in the
        // same way.
        EXPECT_EQ(RightAt(c, 1300, 1274), std::vector<QString>{outlet});
    }
}

TEST_F(DataSheetTest, TypeLineOfASorptionRotor)
{
    // Replaces the winter rotor in place. The selection already points at winter_, so only the
    // series and profile need changing.
    winter_ = Calculated(-12, 90, 22, 40, MatrixN, 1920, "E20");
    selection_.seriesIndex = 0;
    selection_.profile = QStringLiteral("E20");
    const DataSheetValues v = BuildDataSheetValues(selection_);
    // The designation carries the matrix letter N, the profile E20, the housing 2000/2000 and the
    // diameter 1920.
    ASSERT_EQ(v.designation, QStringLiteral("HXL-N-E20-2000/2000-1920"));
    const RecordingCanvas c = Draw(v);
    // The spacing inside the expected text is exact: three spaces after "Type:" and two before the
    // designation.
    const auto type = c.FindText(QStringLiteral("Type:   Sorption rotor Dryla  HXL-N-E20-2000/2000-1920"));
    ASSERT_TRUE(type) << c.Dump().toStdString();
    EXPECT_EQ(type->at, QPointF(250, 772));
    EXPECT_EQ(type->style, FontStyle::Bold);
}

TEST_F(DataSheetTest, InchPoundUnits)
{
    winter_ = Calculated(-12, 90, 22, 40, MatrixE, 2500, "E18"); // a motor of 370 W
    selection_.height = 2600;
    selection_.width = 2600;
    selection_.units = UnitSystem::IP;
    DataSheetValues v = BuildDataSheetValues(selection_);
    // Weight and height are overwritten after building, so the converted figures below follow from
    // known inputs.
    v.weightKg = 100;
    v.height = 2000;
    v.heightText = QStringLiteral("2000");
    const RecordingCanvas c = Draw(v);
    // The air pressure of 1013 mbar appears as 1.00 atm.
    EXPECT_EQ(RightAt(c, 750, 2200), std::vector<QString>{QStringLiteral("1.00")}) << c.Dump().toStdString();
    EXPECT_EQ(LeftAt(c, 780, 2200)->text, QStringLiteral("atm"));
    // The 370 W motor appears as 0.50 HP (370 / 746 is about 0.496).
    EXPECT_EQ(RightAt(c, 1650, 2242), std::vector<QString>{QStringLiteral("0.50")});
    EXPECT_EQ(LeftAt(c, 1680, 2242)->text, QStringLiteral("HP"));
    // The controller's single-phase supply, as its description states it.
    EXPECT_EQ(RightAt(c, 1650, 2200), std::vector<QString>{QStringLiteral("220")});
    // 100 kg appears as 220 lb (100 × 2.2046 = 220.46).
    EXPECT_EQ(RightAt(c, 720, 2746), std::vector<QString>{QStringLiteral("220")});
    EXPECT_EQ(LeftAt(c, 750, 2746)->text, QStringLiteral("lb"));
    // In inch-pound units the housing height keeps a millimetre line at 2410, followed by its inch
    // line.
    EXPECT_EQ(RightAt(c, 720, 2410), std::vector<QString>{QStringLiteral("2000")});
    EXPECT_EQ(LeftAt(c, 750, 2410)->text, QStringLiteral("mm"));
    const auto inches = RightAt(c, 720, 2452);
    // 2000 mm / 25.4 = 78.74 in, drawn in italics at height 28, smaller than the other values.
    ASSERT_EQ(inches, std::vector<QString>{QStringLiteral("78.74")});
    for (const RecordedText& t : c.TextsAt(2452))
        if (t.text == QStringLiteral("78.74")) {
            EXPECT_EQ(t.style, FontStyle::Italic);
            EXPECT_EQ(t.height, 28);
        }
    EXPECT_EQ(LeftAt(c, 750, 2452)->text, QStringLiteral("in"));
    const auto dimensions = c.FindText(QStringLiteral("Dimensions"));
    ASSERT_TRUE(dimensions);
    // The dimensions heading stands at the left margin, x 250, on y 2326.
    EXPECT_EQ(dimensions->at, QPointF(250, 2326));
}

// One spelling of the units per language on the whole sheet: Russian in Cyrillic symbols, the
// other languages in the international ones, French inch and foot as "po" and "pi".
TEST_F(DataSheetTest, UnitsInThePagesLanguage)
{
    struct Case {
        LanguageNumber language;
        UnitSystem units;
        const char* pressure;
        const char* altitude;
        const char* length;  // housing and profile
        const char* weight;
        const char* volts;
        const char* power;
        const char* amperes;
        const char* flow;    // the standard volume row
        const char* heat;    // the sensible heat row
        const char* inch;    // inch-pound only
    };
    // SI French and Polish inch-pound are not listed; the inch column is null for every SI row.
    const Case cases[] = {
        {Language::Russian, UnitSystem::SI, "мбар", "м", "мм", "кг", "В", "Вт", "А", "м³/ч", "кВт", nullptr},
        {Language::Russian, UnitSystem::IP, "атм", "фут", "мм", "фунт", "В", "HP", "А", "scfm", "BTU/h", "дюйм"},
        {Language::English, UnitSystem::SI, "mbar", "m", "mm", "kg", "V", "W", "A", "m³/h", "kW", nullptr},
        {Language::English, UnitSystem::IP, "atm", "ft", "mm", "lb", "V", "HP", "A", "scfm", "BTU/h", "in"},
        {Language::French, UnitSystem::IP, "atm", "pi", "mm", "lb", "V", "HP", "A", "scfm", "BTU/h", "po"},
        {Language::Polish, UnitSystem::SI, "mbar", "m", "mm", "kg", "V", "W", "A", "m³/h", "kW", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.language << (k.units == UnitSystem::IP ? " IP" : " SI"));
        SetCurrentLanguage(k.language); // the result tables are made in the program's language
        selection_.units = k.units;
        selection_.frame.language = k.language;
        const DataSheetValues v = BuildDataSheetValues(selection_);
        const RecordingCanvas c = Draw(v);
        // The unit column's x depends on the season view, so it is asked for rather than written
        // out.
        const double unit = DataSheetColumnsFor(v.view).unit;
        const bool ip = k.units == UnitSystem::IP;
        EXPECT_EQ(LeftAt(c, 780, 2200)->text, QString::fromUtf8(k.pressure));
        EXPECT_EQ(LeftAt(c, 780, 2242)->text, QString::fromUtf8(k.altitude));
        // In inch-pound units the housing length's mm line moves up to 2410, because the inch line
        // takes 2452.
        EXPECT_EQ(LeftAt(c, 750, ip ? 2410 : 2452)->text, QString::fromUtf8(k.length));
        // The profile's own length unit stands at x 1880 on row 2494 in every case.
        EXPECT_EQ(LeftAt(c, 1880, 2494)->text, QString::fromUtf8(k.length)); // the profile's
        // The inch line also pushes the weight row down by one row pitch, 42: from 2704 in SI to
        // 2746 in inch-pound.
        EXPECT_EQ(LeftAt(c, 750, ip ? 2746 : 2704)->text, QString::fromUtf8(k.weight));
        EXPECT_EQ(LeftAt(c, 1680, 2200)->text, QString::fromUtf8(k.volts));
        EXPECT_EQ(LeftAt(c, 1680, 2242)->text, QString::fromUtf8(k.power));
        EXPECT_EQ(LeftAt(c, 1680, 2284)->text, QString::fromUtf8(k.amperes));
        EXPECT_EQ(LeftAt(c, unit, 909)->text, QString::fromUtf8(k.flow));
        EXPECT_EQ(LeftAt(c, unit, 1790)->text, QString::fromUtf8(k.heat));
        if (k.inch) EXPECT_EQ(LeftAt(c, 750, 2452)->text, QString::fromUtf8(k.inch));
    }
    // Puts the program's language back, since the loop left it at the last case's language.
    SetCurrentLanguage(Language::English);
}

// The process units follow the switches that choose the rows: every unit stands on a row with
// its label and a value, with AHRI effectiveness, with the total effectiveness, with both, with
// the energy class, in both season views.
TEST_F(DataSheetTest, EveryProcessUnitStandsOnAPrintedRowWithAValue)
{
    // Candidate process rows at a pitch of 42. There is no row at 1748, so the sensible-heat row
    // is at 1790.
    constexpr double kRows[] = {1580, 1622, 1664, 1706, 1790, 1832, 1874, 1916};
    struct Case {
        EffectivenessOptions options;
        int units; // of the rows above: the water transfer continues the moisture row
    };
    // Options are given in the order {AHRI effectiveness, total effectiveness, energy class}, as
    // the trace prints them. The count is how many of the rows above carry a unit.
    const Case cases[] = {
        {{true, false, true}, 6},  // AHRI
        {{false, true, false}, 6}, // total effectiveness without AHRI: no total row
        {{true, true, false}, 7},  // AHRI with its total row
        {{false, false, true}, 7}, // the energy class and its ErP row
        {{true, true, true}, 7},
    };
    for (const Case& k : cases)
        for (const SeasonView view : {SeasonView::WinterOnly, SeasonView::WinterAndSummer}) {
            SCOPED_TRACE(::testing::Message() << k.options.useAhriEffectiveness << k.options.totalEffectiveness
                                              << k.options.energyEfficiencyClass << static_cast<int>(view));
            selection_.effectiveness = k.options;
            selection_.view = view;
            const DataSheetValues v = BuildDataSheetValues(selection_);
            const RecordingCanvas c = Draw(v);
            const DataSheetColumns columns = DataSheetColumnsFor(view);
            int units = 0;
            // Every row with a unit at the unit column must also carry a label at x 250 and a
            // value in the winter supply column.
            for (const double y : kRows) {
                const auto unit = LeftAt(c, columns.unit, y);
                if (!unit) continue;
                ++units;
                EXPECT_TRUE(LeftAt(c, 250, y)) << "no label on the row of " << unit->text.toStdString() << " at " << y;
                EXPECT_FALSE(RightAt(c, columns.winterSupply, y).empty())
                    << "no value on the row of " << unit->text.toStdString() << " at " << y;
            }
            EXPECT_EQ(units, k.units);
        }
}

TEST_F(DataSheetTest, DeliveryLines)
{
    struct Case {
        int series;
        int diameter;
        std::int64_t height, width;
        bool parts;     // texts 128 and 129
        bool undivided; // text 532
    };
    const Case cases[] = {{1, 2381, 2600, 2600, true, false}, {1, 2380, 2600, 2600, false, false},
                          {0, 2381, 2600, 2600, true, false}, {2, 2381, 2600, 2600, true, false},
                          {3, 2000, 2501, 2600, false, true}, {3, 2000, 2500, 2600, false, false}};
    for (const Case& k : cases) {
        DataSheetValues v = BuildDataSheetValues(selection_);
        v.seriesIndex = k.series;
        v.diameter = k.diameter;
        v.height = k.height;
        v.width = k.width;
        const RecordingCanvas c = Draw(v);
        const auto parts = c.FindText(LoadText(128));
        EXPECT_EQ(parts.has_value(), k.parts) << k.series << ' ' << k.diameter;
        if (parts) {
            // The parts lines and the undivided line share y 2662, so no case asks for both.
            EXPECT_EQ(parts->at, QPointF(1350, 2662));
            EXPECT_EQ(c.FindText(LoadText(129))->at, QPointF(1350, 2704));
        }
        const auto undivided = c.FindText(LoadText(532));
        EXPECT_EQ(undivided.has_value(), k.undivided) << k.series << ' ' << k.height;
        if (undivided) {
            EXPECT_EQ(undivided->at, QPointF(1350, 2662));
        }
    }
}

TEST_F(DataSheetTest, WarningLines)
{
    struct Case {
        std::vector<int> messages;
        double faceVelocity;
        std::vector<std::pair<TextId, double>> lines;
    };
    // In these cases message 11 or 12 gives text 126 at 2010, and message 7 or 8 gives 127 at
    // 2094. Message 5 alone gives 122 and 123 at a second face velocity of 5.2 but nothing at 4.9.
    const Case cases[] = {
        {{11, 5}, 5.2, {{126, 2010}}},
        {{5}, 5.2, {{122, 2010}, {123, 2052}}},
        {{5}, 4.9, {}},
        {{8}, 3.0, {{127, 2094}}},
        {{12, 7}, 6.0, {{126, 2010}, {127, 2094}}},
    };
    for (const Case& k : cases) {
        DataSheetValues v = BuildDataSheetValues(selection_);
        // Clears the messages the calculation produced, so only the case's bits decide the
        // warnings.
        v.checkMessages.reset();
        for (int m : k.messages) v.checkMessages.set(static_cast<std::size_t>(m));
        v.faceVelocity1 = 1.0;
        v.faceVelocity2 = k.faceVelocity;
        const RecordingCanvas c = Draw(v);
        for (TextId id : {122, 123, 126, 127}) {
            const auto t = c.FindText(LoadText(id));
            const auto expected = std::find_if(k.lines.begin(), k.lines.end(), [id](auto& l) { return l.first == id; });
            // Each of the four texts must be present exactly when the case expects it, and then at
            // x 250 on its expected y.
            ASSERT_EQ(t.has_value(), expected != k.lines.end()) << "text " << id << ", first message " << k.messages[0];
            if (t) {
                EXPECT_EQ(t->at, QPointF(250, expected->second));
            }
        }
    }
}

TEST_F(DataSheetTest, LabelsFromTheWarningsToTheElectricalDataShrinkOnlyAsFarAsTheirRoomAsks) {
    for (LanguageNumber language : {Language::Russian, Language::English, Language::German}) {
        SetCurrentLanguage(language);
        selection_.frame.language = language;
        DataSheetValues v = BuildDataSheetValues(selection_);
        // Bit 7 brings warning text 127 onto the page, as in WarningLines.
        v.checkMessages.set(7); // a warning line
        const RecordingCanvas c = Draw(v);
        // Returns the height of the first text starting with the label, or -1 when absent. A
        // missing label therefore fails every check below.
        const auto heightOf = [&](TextId id) {
            for (const RecordedText& t : c.Texts())
                if (t.text.startsWith(LoadText(id, language))) return t.height;
            return -1;
        };
        // The warnings and the block heading at the page's height, the labels beside their values
        // at least four fifths of it (English and German whole).
        for (TextId id : {127, 206})
            EXPECT_EQ(heightOf(id), 34) << "text " << id;
        for (TextId id : {84, 85, 492, 258, 466, 351}) {
            // 28 is the floor for shrunken labels: four fifths of 34 is 27.2, rounded up.
            EXPECT_GE(heightOf(id), 28) << "text " << id;
            EXPECT_LE(heightOf(id), 34) << "text " << id;
            if (language != Language::Russian) {
                EXPECT_EQ(heightOf(id), 34) << "text " << id;
            }
        }
        // The dimensions after them are back at 34, the calculation basis before them too.
        for (TextId id : {54, 64, 1, 89}) EXPECT_EQ(heightOf(id), 34) << "text " << id;
    }
}

TEST_F(DataSheetTest, GermanAndEnglishDetails)
{
    SetCurrentLanguage(Language::German);
    selection_.frame.language = Language::German;
    RecordingCanvas c = Draw();
    // German appends the phase count to the controller labels 258 and 466, and the housing type to
    // label 187.
    EXPECT_TRUE(c.FindText(LoadText(258) + QStringLiteral(" (1-phasig)")));
    EXPECT_TRUE(c.FindText(LoadText(466) + QStringLiteral(" (3-phasig)")));
    EXPECT_TRUE(c.FindText(LoadText(187) + QStringLiteral(" HXG")));

    SetCurrentLanguage(Language::English);
    selection_.frame.language = Language::English;
    c = Draw();
    EXPECT_TRUE(c.FindText(QStringLiteral("Cassette Housing HXG")));
    EXPECT_TRUE(c.FindText(QStringLiteral("Thickness of the foil: E")));
    EXPECT_TRUE(c.FindText(QStringLiteral("Wave height: 18")));
    EXPECT_TRUE(c.FindText(QStringLiteral("Controller (1-phase)")));
    const auto pictures = c.Pictures();
    // Three pictures are drawn. The second, id 203, fills 1350..1608 by 556..644; the third, id
    // 1310, fills 850..1336 by 2410..2760.
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[1].id, 203);
    EXPECT_EQ(pictures[1].rect, QRectF(QPointF(1350, 556), QPointF(1608, 644)));
    EXPECT_EQ(pictures[2].id, 1310);
    EXPECT_EQ(pictures[2].rect, QRectF(QPointF(850, 2410), QPointF(1336, 2760)));
    // Every rule of the body is dotted and of the thinnest pen.
    for (const RecordedLine& l : c.Lines())
        if (l.from.y() == 898 || l.from.y() == 2137) {
            // The rules at y 898 and 2137 must be dotted and drawn with pen width 0.
            EXPECT_EQ(l.style, PenStyle::Dotted);
            EXPECT_EQ(l.width, 0);
        }
}

} // namespace
} // namespace velmarsund
