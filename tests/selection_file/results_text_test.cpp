// The result tables as clipboard text and as CSV: the cells the tables show, one per cell, in both
// separator settings.

#include "daten_rwt.h"
#include "number_separators.h"
#include "results_text.h"
#include "season_calculation.h"
#include "calculate_selection.h"
#include "selection_json.h"
#include "text_table.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace velmarsund {
namespace {

// The reference selection with its summer case, calculated as the calculate command does.
ResultsTextInput ReferenceResults(NumberSeparators separators) {
    // Language and separators are program-wide settings, so each call resets them before parsing;
    // later calls in the same test run with whatever the latest call left.
    SetCurrentLanguage(Language::English);
    SetProgramSeparators(separators);
    const Selection selection = SelectionFromJson(request::Json::parse(R"({"Height":2000,"Width":2000,
        "State11":{"SVol":10000,"Temp":-12,"Humidity":90},"State21":{"SVol":10000,"Temp":22,"Humidity":40},
        "Summer":{"State11":{"SVol":10000,"Temp":32,"Humidity":40},"State21":{"SVol":10000,"Temp":22,"Humidity":50}}})"));
    // Static so the records that the table input points to outlive this function; each call
    // reassigns both, so earlier results and a later call share the same two records.
    static TDatenRWT winter;
    static TDatenRWT summer;
    winter = SeasonRecordOf(selection, selection.winter);
    summer = SeasonRecordOf(selection, *selection.summer);
    // Update completes each record from its entered quantities, which CalculateSeason needs, so it
    // runs before the calculation.
    winter.Update();
    summer.Update();
    // The calculation takes the decimal separator as a single Latin-1 char, so a separator outside
    // Latin-1 would not pass through unchanged.
    const char decimal = static_cast<char>(separators.decimal.toLatin1());
    CalculateSeason(winter, decimal);
    CalculateSeason(summer, decimal);

    // Both seasons side by side with results marked valid, so the tables fill every value column
    // for winter and summer.
    ResultTablesInput in;
    in.winter = &winter;
    in.summer = &summer;
    in.view = SeasonView::WinterAndSummer;
    in.resultsValid = true;
    // The captions given here are the ones the clipboard and CSV expectations below look for on
    // their first line.
    ResultsTextInput text;
    text.tables = BuildResultTables(in);
    text.view = in.view;
    text.useSeasons = true;
    text.winterCaption = QStringLiteral("Heating");
    text.summerCaption = QStringLiteral("Cooling");
    text.headings = StreamHeadings();
    // The frost hint is taken from the winter record, with the summer record passed alongside it.
    text.hint = FrostHint(winter, &summer);
    return text;
}

// Splits on the line end and drops the empty piece after the final one; "a\nb\n" gives ["a", "b",
// ""], and the expectation below removes the "" so only the two rows remain.
QStringList Lines(const QString& text, const QString& end) {
    QStringList lines = text.split(end);
    EXPECT_EQ(lines.takeLast(), QString()); // every row ends with its line end
    return lines;
}

// An entry outside the check's ranges derives nothing that the tables show as a value: the other
// flows, the face velocity and the pressure drops of its stream stay empty until it is mended;
// the other stream shows its values.
TEST(ResultsText, AnEntryOutOfItsRangeShowsNoDerivedValues) {
    // Called only for what it sets: English as the current language, and the separators left as
    // they already are. Its result is not used.
    ReferenceResults(ProgramSeparators());
    const Selection selection = SelectionFromJson(request::Json::parse(R"({"Height":2000,"Width":2000,
        "State11":{"SVol":10000,"Temp":-12,"Humidity":90},"State21":{"SVol":10000,"Temp":22,"Humidity":40}})"));
    TDatenRWT base = SeasonRecordOf(selection, selection.winter);
    base.Update();
    // The base record is calculated once; each case copies it and spoils only the winter supply
    // inlet.
    CalculateSeason(base, '.');
    // Each case sets the supply temperature and humidity, and `shown` says whether the derived
    // supply cells are expected to hold values.
    struct Case {
        const char* what;
        double temp, humidity;
        bool shown;
    };
    const Case cases[] = {
        {"in range", -12, 90, true},          {"below absolute zero", -1413, 90, false},
        {"colder than the check takes", -31, 90, false}, {"hotter than the check takes", 81, 40, false},
        {"more than saturated", -12, 130, false},
    };
    // The winter supply column is the one each case spoils; the exhaust column is the control that
    // must stay filled.
    const int supply = ValueColumn(Season::Winter, Stream::Supply);
    const int exhaust = ValueColumn(Season::Winter, Stream::Exhaust);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for every case, so one case's bad entry never carries into the next.
        TDatenRWT r = base;
        r.State11.Temp = c.temp;
        r.State11.Humidity = c.humidity;
        // Only the winter record is given, and no view or validity is set, so the test covers what
        // the tables show from the record alone.
        ResultTablesInput in;
        in.winter = &r;
        const ResultTables t = BuildResultTables(in);
        // The standard and actual volume and the enthalpy are all derived from the spoiled inlet,
        // so they are expected empty together, or filled together.
        for (int row : {InletRow::StandardVolume, InletRow::ActualVolume, InletRow::Enthalpy})
            EXPECT_EQ(t.inlet.Cell(supply, row).isEmpty(), !c.shown) << row;
        for (int row : {VelocityRow::FaceVelocity, VelocityRow::PressureDrop})
            EXPECT_EQ(t.velocity.Cell(supply, row).isEmpty(), !c.shown) << row;
        // The exhaust side still derives its own values while the supply side is out of range.
        EXPECT_FALSE(t.velocity.Cell(exhaust, VelocityRow::FaceVelocity).isEmpty());
        EXPECT_FALSE(t.inlet.Cell(exhaust, InletRow::Enthalpy).isEmpty());
    }
}

TEST(ResultsText, ClipboardHoldsEveryShownCellSeparatedByTabs) {
    // Dot as the decimal separator and comma for thousands, the setting whose outputs the line
    // expectations below spell out.
    const ResultsTextInput input = ReferenceResults({QLatin1Char('.'), QLatin1Char(',')});
    const QStringList lines = Lines(ResultsClipboardText(input), QStringLiteral("\n"));
    // The line count fixes the layout, so any row added or lost in any table shows up here before
    // the single-line checks.
    ASSERT_EQ(lines.size(), 33);
    // The captions and headings over their columns, then the tables as they show their cells,
    // labels and units included but without the blanks that pad them, an empty row between two
    // tables.
    EXPECT_EQ(lines[0], QStringLiteral("\tHeating\t\tCooling\t\t"));
    // Six fields per row: the label column, four value columns (winter supply, winter exhaust,
    // summer supply, summer exhaust), then the unit column, which is empty in the heading rows.
    EXPECT_EQ(lines[1], QStringLiteral("\tOutside air\tReturn air\tOutside air\tReturn air\t"));
    EXPECT_EQ(lines[2], QStringLiteral("Standard Air Volume\t10000\t10000\t10000\t10000\tm³/h"));
    EXPECT_EQ(lines[6], QStringLiteral("Temperature\t-12.0\t22.0\t32.0\t22.0\t°C"));
    // The empty row that separates two tables.
    EXPECT_EQ(lines[11], QString());
    EXPECT_EQ(lines[13], QStringLiteral("Pressure drop (actual density)\t78\t98\t103\t98\tPa"));
    EXPECT_EQ(lines[18], QStringLiteral("Temperature\t15.4\t-4.0\t24.0\t30.0\t°C"));
    // The class is shown once per season; the second column of each season and the unit column
    // stay empty.
    EXPECT_EQ(lines[26], QStringLiteral("Energy efficiency (DIN EN 13053)\t79.8% / H1\t\t79.8% / H1\t\t"));
    EXPECT_EQ(lines[27],
              QStringLiteral("Temperature efficiency ErP Lot 6\t80.9\t(2018 ready)\t80.9\t(2018 ready)\t%"));
    // A row whose label cell is empty still keeps its leading tab, so its values stay under their
    // columns.
    EXPECT_EQ(lines[32], QStringLiteral("\t41.03\t-47.66\t-11.91\t11.91\tkg/h"));
    // Exactly what the tables hold, cell by cell, unpadded.
    const QStringList temperature = lines[6].split(QLatin1Char('\t'));
    const int row = InletRow::Temperature;
    EXPECT_EQ(temperature[1],
              input.tables.inlet.Cell(ValueColumn(Season::Winter, Stream::Supply), row).trimmed());
    EXPECT_EQ(temperature[4],
              input.tables.inlet.Cell(ValueColumn(Season::Summer, Stream::Exhaust), row).trimmed());
    EXPECT_EQ(temperature[5],
              input.tables.inlet.Cell(UnitColumn(SeasonView::WinterAndSummer), row).trimmed());
    // No field of any line may carry the blanks that pad the table cells.
    for (const QString& line : lines)
        for (const QString& cell : line.split(QLatin1Char('\t')))
            EXPECT_EQ(cell, cell.trimmed()) << line.toStdString();
}

TEST(ResultsText, EnteredValuesAsTheirFieldsShowThem) {
    // Same settings as the clipboard test, so only the entered cells can differ from it.
    ResultsTextInput input = ReferenceResults({QLatin1Char('.'), QLatin1Char(',')});
    // The fields show what the user typed; only the inlet cells they stand for change.
    input.entered = {
        {ValueColumn(Season::Winter, Stream::Supply), InletRow::Temperature, QStringLiteral("-12")},
        {ValueColumn(Season::Summer, Stream::Exhaust), InletRow::Temperature, QStringLiteral(" 22 ")},
        {ValueColumn(Season::Winter, Stream::Exhaust), InletRow::RelativeHumidity, QStringLiteral("40")}};
    // The entered texts replace the formatted values: "-12" stays without its ".0", and " 22 "
    // loses its blanks and becomes "22".
    const QStringList lines = Lines(ResultsClipboardText(input), QStringLiteral("\n"));
    EXPECT_EQ(lines[6], QStringLiteral("Temperature\t-12\t22.0\t32.0\t22\t°C"));
    // Winter exhaust humidity shows the entered "40" where the calculated cell would read with one
    // decimal; only the start of the row is checked.
    EXPECT_TRUE(lines[7].startsWith(QStringLiteral("Relative Humidity\t90.0\t40\t")))
        << lines[7].toStdString();
    EXPECT_EQ(lines[18], QStringLiteral("Temperature\t15.4\t-4.0\t24.0\t30.0\t°C")) << "outlet untouched";
}

TEST(ResultsText, CsvInBothSeparatorSettings) {
    // One case per separator setting: the captions row, the temperature row and the class row that
    // the CSV must hold for it.
    struct Case {
        NumberSeparators separators;
        const char* captions;
        const char* temperature;
        const char* energyClass;
    };
    const Case cases[] = {
        {{QLatin1Char('.'), QLatin1Char(',')},
         ",Heating,,Cooling,,",
         "Temperature,-12.0,22.0,32.0,22.0,°C",
         "Energy efficiency (DIN EN 13053),79.8% / H1,,79.8% / H1,,"},
        {{QLatin1Char(','), QLatin1Char('.')},
         ";Heating;;Cooling;;",
         "Temperature;-12,0;22,0;32,0;22,0;°C",
         "Energy efficiency (DIN EN 13053);79,8% / H1;;79,8% / H1;;"},
    };
    for (const Case& c : cases) {
        const ResultsTextInput input = ReferenceResults(c.separators);
        // The CSV takes the decimal separator and derives its field separator from it: a comma
        // with a decimal dot, a semicolon with a decimal comma, as the cases show.
        const QByteArray csv = ResultsCsv(input, c.separators.decimal);
        ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF")) << "UTF-8 with byte-order mark";
        // The three byte-order-mark bytes are skipped before decoding, and CSV rows end in CR LF,
        // unlike the clipboard's LF.
        const QStringList lines = Lines(QString::fromUtf8(csv.mid(3)), QStringLiteral("\r\n"));
        const QStringList clipboard = Lines(ResultsClipboardText(input), QStringLiteral("\n"));
        // The CSV and the clipboard text must have the same number of rows.
        ASSERT_EQ(lines.size(), clipboard.size());
        EXPECT_EQ(lines[0], QString::fromUtf8(c.captions));
        EXPECT_EQ(lines[6], QString::fromUtf8(c.temperature));
        // In the comma setting "79,8% / H1" holds no semicolon, so it needs no quotes and the
        // field-by-field comparison below holds.
        EXPECT_EQ(lines[26], QString::fromUtf8(c.energyClass));
        // The same cells as on the clipboard, where no cell needs quotes.
        for (int i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].split(CsvSeparator(c.separators.decimal)),
                      clipboard[i].split(QLatin1Char('\t')))
                << i;
    }
}

TEST(ResultsText, CsvQuotesACellHoldingTheSeparatorOrAQuote) {
    ResultsTextInput input;
    // A bare grid with only row 1 filled; columns 2 and 4 stay unset, and the expected output
    // shows one line with four fields.
    input.tables.inlet = GridTexts(6, 2);
    // A cell with quotes is wrapped in quotes and each inner quote is doubled: Air "A" becomes
    // "Air ""A""".
    input.tables.inlet.SetCell(0, 1, QStringLiteral("Air \"A\""));
    // This cell is quoted only where the comma is the field separator; with the semicolon it is
    // written as is.
    input.tables.inlet.SetCell(1, 1, QStringLiteral("10,000"));
    input.tables.inlet.SetCell(3, 1, QStringLiteral("#7.5")); // the "#" only aligns, it is not shown
    input.tables.inlet.SetCell(5, 1, QStringLiteral("m³/h"));
    // With a decimal dot the separator is a comma, so "10,000" is wrapped in quotes.
    EXPECT_EQ(ResultsCsv(input, QLatin1Char('.')),
              QByteArray("\xEF\xBB\xBF") +
                  QStringLiteral("\"Air \"\"A\"\"\",\"10,000\",7.5,m³/h\r\n").toUtf8());
    // With a decimal comma the separator is a semicolon, so only the cell with quotes in it is
    // wrapped.
    EXPECT_EQ(ResultsCsv(input, QLatin1Char(',')),
              QByteArray("\xEF\xBB\xBF") + QStringLiteral("\"Air \"\"A\"\"\";10,000;7.5;m³/h\r\n").toUtf8());
    // The clipboard never quotes: fields are split by tabs, and the row ends in a bare newline.
    EXPECT_EQ(ResultsClipboardText(input), QStringLiteral("Air \"A\"\t10,000\t7.5\tm³/h\n"));
}

} // namespace
} // namespace velmarsund
