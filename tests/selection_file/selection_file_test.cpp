// The selection format: what the writer puts down reads back to the same records, a request a
// script wrote opens, a file of format 1 keeps opening, and everything else is refused with the
// field it concerns, in the user's language.

#include "calculate_selection.h"
#include "daten_rwt.h"
#include "recent_files.h"
#include "selection_file_messages.h"
#include "selection_file_reader.h"
#include "selection_file_writer.h"
#include "selection_json.h"
#include "text_table.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmarsund {
namespace {

using request::RequestProblem;
using request::Json;

// Copies by length, not up to the first zero byte, so the bytes the std::string holds reach the
// reader unchanged.
QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// A selection with values no table rounds away: inch-pound units, humidity ratio and actual volume
// as input kinds, a hidden summer case, own captions, header, notes and leakage choices.
Json Unusual() {
    // Many-digit doubles only survive if reading and writing keep every bit. HumidityKind 1 and
    // VolumeKind 1 make the inlets carry X and AVol instead of humidity and standard volume. A
    // summer case that is not shown, captions with quotes, an empty thousand separator and an
    // empty note in the middle each check one more thing the writer must keep.
    return Json::parse(R"({"Language":"de","Units":"IP","AirPressure":987.6543210987654,"HumidityKind":1,
        "VolumeKind":1,"SeriesIndex":2,"MatrixType":3,"Profile":"E16","Height":1700,"Width":1900,"Diameter":1500,
        "State11":{"AVol":8123.456789012345,"Temp":-7.123456789012345,"X":1.2345678901234567},
        "State21":{"AVol":9000.1,"Temp":21.9,"X":7.000000000000001},
        "UseSeasons":true,"Summer":{"State11":{"AVol":7777.7,"Temp":31.3,"X":12.1},"State21":{"AVol":8888.8,"Temp":23.4,"X":9.9}},
        "ShowSummer":false,"WinterCaption":"Winter 2026","SummerCaption":"Sommer \"heiß\"",
        "UseAhriEffectiveness":true,"TotalEffectiveness":true,"EnergyEfficiencyClass":false,"WetBulbOnDataSheet":true,
        "DecimalSeparator":",","ThousandSeparator":"","Mollier":false,"PrintHeader":true,
        "Header":["Velmarsund GmbH","10.12.2026","","Projekt Nord, Ü 7"],"Notes":["eins","","drei"],"ChartNotes":["Kurve"],
        "Leakage":{"FanPosition1":1,"FanPosition2":0,"Pressure1":1.25,"Pressure2":-2.5,"PurgeSector":2,"Details":true}})");
}

// Every input of the two selections alike, to the last bit.
void ExpectSameInputs(const Selection& a, const Selection& b) {
    // The selections are compared with operator==; the two JSON dumps are printed only so a
    // mismatch shows which field differs.
    EXPECT_TRUE(a == b) << SelectionJson(a).dump() << "\n" << SelectionJson(b).dump();
}

TEST(SelectionFile, WrittenAndReadBackGivesTheSameRequestToTheLastBit) {
    const Selection original = SelectionFromJson(Unusual());
    // Bytes, then read back, then bytes again: reading the same selection must report no
    // adjustments and must give back equal inputs.
    const QByteArray bytes = SelectionFileBytes(original);
    const OpenedSelection opened = ReadSelection(bytes);
    EXPECT_TRUE(opened.adjustments.empty());
    ExpectSameInputs(opened.selection, original);
    // Written again, the file is the same byte for byte.
    EXPECT_EQ(SelectionFileBytes(opened.selection), bytes);

    // Each inlet holds only the quantities of its input kinds; the rest follows from them.
    const Json json = Json::parse(bytes.toStdString());
    EXPECT_EQ(json["Format"], 1);
    // Three quantities per inlet here: AVol, X and Temp, the quantities of the chosen input kinds;
    // derived quantities are not stored.
    EXPECT_EQ(json["State11"].size(), 3u);
    EXPECT_TRUE(json["State11"].contains("AVol") && json["State11"].contains("X"));
    EXPECT_EQ(json["Summer"]["State21"]["Temp"], 23.4);
    EXPECT_EQ(json["ThousandSeparator"], "");
    // Four header lines in and four out: the empty third line stays because a non-empty line
    // follows it.
    EXPECT_EQ(json["Header"].size(), 4u) << "empty lines at the end are left out";

    // The records complete alike.
    TDatenRWT a = SeasonRecordOf(original, original.winter);
    TDatenRWT b = SeasonRecordOf(opened.selection, opened.selection.winter);
    a.Update();
    b.Update();
    // State11 is the entered supply inlet; State12 and State22 come out of Update, so equality
    // here shows the derivation sees identical inputs.
    EXPECT_EQ(a.State11, b.State11);
    EXPECT_EQ(a.State12, b.State12);
    EXPECT_EQ(a.State22, b.State22);
}

TEST(SelectionFile, ARequestWrittenByAScriptOpens) {
    // No format, no summer, rotorsheet's pages: what a script hands to rotorsheet opens as well.
    const OpenedSelection opened = ReadSelection(QByteArray(R"({"Height":2000,"Width":2000,"Diameter":1880,
        "State11":{"SVol":12000,"Temp":-15,"Humidity":85},"Pages":["datasheet","chart"]})"));
    // The given inlet is read as written; the inlet left out gets the values of a first start,
    // such as 22 for the exhaust temperature.
    EXPECT_EQ(opened.selection.winter.supply.SVol, 12000);
    EXPECT_EQ(opened.selection.winter.exhaust.Temp, 22); // a first start's
    // With no Summer block there is no summer case and no winter caption.
    EXPECT_FALSE(opened.selection.summer);
    EXPECT_FALSE(opened.selection.winterCaption);
}

TEST(SelectionFile, AFileOfFormatOneStillOpens) {
    // Kept as the first program that wrote selections saved it; later formats must still read it.
    const OpenedSelection opened = ReadSelectionFile(QStringLiteral(SELECTION_FIXTURES "/format-1.vrsel"));
    const Selection& r = opened.selection;
    EXPECT_TRUE(opened.adjustments.empty());
    EXPECT_EQ(r.seriesIndex, 1);
    EXPECT_EQ(r.profile, "E20");
    EXPECT_EQ(r.height, 2000);
    EXPECT_EQ(r.diameter, 1880);
    EXPECT_EQ(r.winter.supply.Temp, -12);
    EXPECT_EQ(r.winter.supply.Humidity, 90);
    ASSERT_TRUE(r.summer);
    EXPECT_TRUE(r.summerShown);
    EXPECT_EQ(r.summer->supply.Temp, 32);
    // The fixture names neither unit system nor... only what it holds is checked: SI units and
    // German as the language stored with it.
    EXPECT_EQ(r.units, UnitSystem::SI);
    EXPECT_EQ(r.language, Language::German);
}

TEST(SelectionFile, TheAnnualBlockIsKeptToTheLastBitAndLeftOutWhenThereIsNone) {
    Json request = Unusual();
    // Schedule, prices and setpoint with many digits, and a weather path with a non-ASCII
    // character, to test round-tripping of the annual block.
    request["Annual"] = Json::parse(R"({"Weather":"Wetter/Hamburg Ü.epw","Schedule":{"From":0,"To":24,"Days":7},
        "SupplySetpoint":17.123456789012345,"FanEfficiency":0.65,"HeatPrice":0.0812345,"ElectricityPrice":0.31,
        "CoolingCop":3.5,"Investment":12500,"Currency":"€"})");
    const Selection original = SelectionFromJson(request);
    ASSERT_TRUE(original.annual);
    EXPECT_EQ(original.annual->weather, "Wetter/Hamburg Ü.epw");
    EXPECT_EQ(original.annual->scheduleDays, 7);
    EXPECT_EQ(original.annual->supplySetpoint, 17.123456789012345);
    // Same round trip as for the main inputs: equal selection, identical bytes on a second write.
    const QByteArray bytes = SelectionFileBytes(original);
    const OpenedSelection opened = ReadSelection(bytes);
    ExpectSameInputs(opened.selection, original);
    EXPECT_EQ(SelectionFileBytes(opened.selection), bytes);

    // The defaults of a block that gives only the weather; no block, no field.
    const Selection defaults = SelectionFromJson(Json::parse(R"({"Height":2000,"Width":2000,"Annual":{"Weather":"a.epw"}})"));
    ASSERT_TRUE(defaults.annual);
    AnnualInputs expected;
    expected.weather = "a.epw";
    // Equal to a default-constructed AnnualInputs with only the weather set, so the reader's
    // defaults are the struct's defaults; the lines below pin those values.
    EXPECT_EQ(*defaults.annual, expected);
    EXPECT_EQ(defaults.annual->scheduleFrom, 6);
    EXPECT_EQ(defaults.annual->scheduleTo, 20);
    EXPECT_EQ(defaults.annual->scheduleDays, 5);
    EXPECT_EQ(defaults.annual->supplySetpoint, 18);
    EXPECT_EQ(defaults.annual->fanEfficiency, 0.6);
    EXPECT_EQ(defaults.annual->coolingCop, 3);
    // Without an Annual block on input, the writer puts no Annual key down at all.
    EXPECT_FALSE(SelectionJson(SelectionFromJson(Unusual())).contains("Annual"));
}

TEST(SelectionFile, TheRequirementsAreKeptToTheLastBitAndLeftOutWhenThereAreNone) {
    Json request = Unusual();
    // Summer is turned on here because MinCoolingRecovered is refused without a summer case, as
    // the end of the next test shows.
    request["ShowSummer"] = true;
    // Series in the order 3, 1 and a worst class given as text, "H2", read as 2.
    request["Requirements"] = Json::parse(R"({"Series":[3,1],"MatrixTypes":[6],"MaxHeight":2400,"MaxWidth":2100,
        "MinTempEff":71.23456789012345,"MinHumEff":60,"Erp2018":true,"WorstClass":"H2","MaxPressureDrop":180.5,
        "MaxFaceVelocity":3.25,"NoFrost":true,"MinCoolingRecovered":12.5})");
    const Selection original = SelectionFromJson(request);
    ASSERT_TRUE(original.requirements);
    const RotorRequirements& q = *original.requirements;
    // The series keep the order they were given in, not a sorted one.
    EXPECT_EQ(q.series, (std::vector<int>{3, 1}));
    EXPECT_EQ(q.matrixTypes, std::vector<int>{6});
    EXPECT_EQ(q.worstClass, 2);
    EXPECT_EQ(q.minTempEff, 71.23456789012345);
    const QByteArray bytes = SelectionFileBytes(original);
    const OpenedSelection opened = ReadSelection(bytes);
    ExpectSameInputs(opened.selection, original);
    EXPECT_EQ(SelectionFileBytes(opened.selection), bytes);

    // Only what is set is written; a selection without requirements writes no block, so that files
    // written before stay byte for byte as they were.
    const Selection some = SelectionFromJson(Json::parse(R"({"Height":2000,"Width":2000,"Requirements":{"MaxWidth":1800}})"));
    // Only MaxWidth was set, so the written block holds MaxWidth alone and no defaults.
    EXPECT_EQ(SelectionJson(some)["Requirements"], Json::parse(R"({"MaxWidth":1800})"));
    EXPECT_FALSE(SelectionJson(SelectionFromJson(Unusual())).contains("Requirements"));
    // Reads the format-1 fixture directly; if the file cannot be opened the lambda returns empty
    // bytes.
    const QByteArray format1 = [] { // a file of the first format has none
        QFile file(QStringLiteral(SELECTION_FIXTURES "/format-1.vrsel"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // Read and written again, a format-1 file still has no Requirements block.
    EXPECT_FALSE(Json::parse(SelectionFileBytes(ReadSelection(format1).selection).toStdString()).contains("Requirements"));
}

TEST(SelectionFile, EachRequirementOutOfRangeIsRefusedWithItsName) {
    struct Case {
        const char* block;
        RequestProblem problem;
        const char* field;
    };
    // Each bad block gives its problem and the field path, with the array index for elements, e.g.
    // [1,4] is refused at Series[1] because 4 is not offered, and [1,1] at Series[1] as a repeat.
    const Case cases[] = {
        {R"({"Colour":"red"})", RequestProblem::UnknownField, "Requirements.Colour"},
        {R"({"Series":[]})", RequestProblem::Invalid, "Requirements.Series"},
        {R"({"Series":2})", RequestProblem::NotArray, "Requirements.Series"},
        {R"({"Series":[1,4]})", RequestProblem::NotOffered, "Requirements.Series[1]"},
        {R"({"Series":[1,1]})", RequestProblem::Invalid, "Requirements.Series[1]"},
        {R"({"Series":[0.5]})", RequestProblem::NotOffered, "Requirements.Series[0]"},
        {R"({"MatrixTypes":[2]})", RequestProblem::NotOffered, "Requirements.MatrixTypes[0]"},
        {R"({"MatrixTypes":["E"]})", RequestProblem::NotOffered, "Requirements.MatrixTypes[0]"},
        {R"({"MaxHeight":0})", RequestProblem::OutOfRange, "Requirements.MaxHeight"},
        {R"({"MaxWidth":2000.5})", RequestProblem::NotWholeNumber, "Requirements.MaxWidth"},
        {R"({"MinTempEff":100.5})", RequestProblem::OutOfRange, "Requirements.MinTempEff"},
        {R"({"MinHumEff":-1})", RequestProblem::OutOfRange, "Requirements.MinHumEff"},
        {R"({"Erp2018":"yes"})", RequestProblem::NotBoolean, "Requirements.Erp2018"},
        {R"({"WorstClass":"H7"})", RequestProblem::NotOffered, "Requirements.WorstClass"},
        {R"({"WorstClass":3})", RequestProblem::NotString, "Requirements.WorstClass"},
        {R"({"MaxPressureDrop":0})", RequestProblem::OutOfRange, "Requirements.MaxPressureDrop"},
        {R"({"MaxFaceVelocity":25})", RequestProblem::OutOfRange, "Requirements.MaxFaceVelocity"},
        {R"({"NoFrost":1})", RequestProblem::NotBoolean, "Requirements.NoFrost"},
        {R"({"MinCoolingRecovered":-5})", RequestProblem::OutOfRange, "Requirements.MinCoolingRecovered"},
    };
    for (const Case& c : cases) {
        // A minimal valid request, so the Requirements block is the only thing that can be
        // refused.
        Json request = Json::parse(R"({"Height":2000,"Width":2000})");
        request["Requirements"] = Json::parse(c.block);
        // Opening must throw; reaching ADD_FAILURE means the bad block was accepted.
        try {
            ReadSelection(Bytes(request.dump()));
            ADD_FAILURE() << "opened: " << c.block;
        } catch (const SelectionRefused& e) {
            EXPECT_EQ(e.Fault(), SelectionFault::Field) << c.block;
            EXPECT_EQ(e.Problem(), c.problem) << c.block << ": " << e.what();
            EXPECT_EQ(e.Field(), c.field) << c.block << ": " << e.what();
            // The message must name the field in German, English and Chinese alike; the field path
            // itself is not translated.
            for (LanguageNumber language : {Language::German, Language::English, Language::Chinese}) {
                SetCurrentLanguage(language);
                EXPECT_TRUE(RefusalMessage(e, QStringLiteral("a.vrsel")).contains(QString::fromUtf8(c.field)))
                    << c.block << " " << language;
            }
            // The language is a global setting, so it is put back to English before the next case.
            SetCurrentLanguage(Language::English);
        }
    }
    // Cooling can be asked for only where a summer case is calculated.
    const auto cooling = [](const char* summer) {
        Json request = Json::parse(summer);
        request["Requirements"] = Json::parse(R"({"MinCoolingRecovered":10})");
        return Bytes(request.dump());
    };
    // An empty Summer block is enough to count as a summer case.
    EXPECT_NO_THROW(ReadSelection(cooling(R"({"Height":2000,"Width":2000,"Summer":{}})")));
    // No Summer block, or a Summer block that is not shown, refuses the cooling requirement and
    // names it.
    for (const char* without : {R"({"Height":2000,"Width":2000})",
                                R"({"Height":2000,"Width":2000,"Summer":{},"ShowSummer":false})"}) {
        try {
            ReadSelection(cooling(without));
            ADD_FAILURE() << "opened: " << without;
        } catch (const SelectionRefused& e) {
            EXPECT_EQ(e.Field(), "Requirements.MinCoolingRecovered") << without;
        }
    }
}

TEST(SelectionFile, AnythingElseIsRefusedNamingTheField) {
    struct Case {
        std::string bytes;
        SelectionFault fault;
        RequestProblem problem;
        const char* field;
    };
    // Applies the patch with JSON merge-patch rules to a base request that opens: members are
    // replaced key by key, so {"Summer":{"State11":{"Temp":95}}} changes only that temperature and
    // keeps SVol and Humidity.
    const auto with = [](const char* patch) {
        Json request = Json::parse(R"({"Format":1,"Height":2000,"Width":2000,"Diameter":1880,
            "Summer":{"State11":{"SVol":10000,"Temp":32,"Humidity":40}}})");
        request.merge_patch(Json::parse(patch));
        return request.dump();
    };
    // The four cases at the top fail before any field can be named (not JSON at all, or not a
    // single request object), so they give no problem and an empty field.
    const Case cases[] = {
        {"", SelectionFault::NotJson, {}, ""},
        {R"({"Format":1,"Height":2000,"Wid)", SelectionFault::NotJson, {}, ""},    // cut off
        {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", SelectionFault::NotJson, {}, ""},        // a picture
        {R"([{"Height":2000,"Width":2000}])", SelectionFault::NotRequest, {}, ""}, // rotorsheet batch
        {R"({"name":"velmarsund","version":"1.0.0"})", SelectionFault::Field, RequestProblem::UnknownField,
         "name"},
        {with(R"({"mode":"air"})"), SelectionFault::Field, RequestProblem::NotOffered, "mode"},
        {with(R"({"Format":2})"), SelectionFault::Field, RequestProblem::NewerFormat, "Format"},
        {with(R"({"Format":0})"), SelectionFault::Field, RequestProblem::OutOfRange, "Format"},
        {with(R"({"AirPressure":1200})"), SelectionFault::Field, RequestProblem::OutOfRange, "AirPressure"},
        {with(R"({"Height":"tall"})"), SelectionFault::Field, RequestProblem::NotWholeNumber, "Height"},
        {with(R"({"State11":{"Temp":"cold"}})"), SelectionFault::Field, RequestProblem::NotNumber,
         "State11.Temp"},
        {R"({"Height":2000,"Width":2000,"AirPressure":NaN})", SelectionFault::Field,
         RequestProblem::NotNumber, "AirPressure"},
        {with(R"({"Summer":{"State11":{"Temp":95}}})"), SelectionFault::Field, RequestProblem::OutOfRange,
         "Summer.State11.Temp"},
        {with(R"({"HumidityKind":2})"), SelectionFault::Field, RequestProblem::NotOffered, "HumidityKind"},
        {with(R"({"VolumeKind":2})"), SelectionFault::Field, RequestProblem::NotOffered, "VolumeKind"},
        {with(R"({"Profile":"E99"})"), SelectionFault::Field, RequestProblem::NotOffered, "Profile"},
        {with(R"({"Leakage":{"Pressure1":-2500}})"), SelectionFault::Field, RequestProblem::OutOfRange,
         "Leakage.Pressure1"},
        {with(R"({"Notes":["1","2","3","4"]})"), SelectionFault::Field, RequestProblem::Invalid, "Notes"},
        {with(R"({"UseSeasons":false})"), SelectionFault::Field, RequestProblem::Invalid, "UseSeasons"},
        // The profile and the matrix type define the rotor: the file cannot set its values.
        {with(R"({"FoilThickness":0.12})"), SelectionFault::Field, RequestProblem::Invalid, "FoilThickness"},
        {with(R"({"ProfileHeight":2.5})"), SelectionFault::Field, RequestProblem::Invalid, "ProfileHeight"},
        {with(R"({"ProfilePitch":6})"), SelectionFault::Field, RequestProblem::Invalid, "ProfilePitch"},
        {with(R"({"Speed":5})"), SelectionFault::Field, RequestProblem::Invalid, "Speed"},
        {with(R"({"WheelDepth":250})"), SelectionFault::Field, RequestProblem::Invalid, "WheelDepth"},
        // The annual block.
        {with(R"({"Annual":{"Sun":1}})"), SelectionFault::Field, RequestProblem::UnknownField, "Annual.Sun"},
        {with(R"({"Annual":{"Schedule":{"From":24}}})"), SelectionFault::Field, RequestProblem::OutOfRange,
         "Annual.Schedule.From"},
        {with(R"({"Annual":{"Schedule":{"From":8,"To":8}}})"), SelectionFault::Field, RequestProblem::Invalid,
         "Annual.Schedule.To"},
        {with(R"({"Annual":{"Schedule":{"Days":6}}})"), SelectionFault::Field, RequestProblem::NotOffered,
         "Annual.Schedule.Days"},
        {with(R"({"Annual":{"FanEfficiency":0.95}})"), SelectionFault::Field, RequestProblem::OutOfRange,
         "Annual.FanEfficiency"},
        {with(R"({"Annual":{"HeatPrice":-0.1}})"), SelectionFault::Field, RequestProblem::OutOfRange,
         "Annual.HeatPrice"},
        {with(R"({"Annual":{"Weather":7}})"), SelectionFault::Field, RequestProblem::NotString, "Annual.Weather"},
    };
    // Each case must throw; the fault kind is checked for all, and the problem and field only for
    // field faults.
    for (const Case& c : cases) {
        try {
            ReadSelection(Bytes(c.bytes));
            ADD_FAILURE() << "opened: " << c.bytes;
        } catch (const SelectionRefused& e) {
            EXPECT_EQ(e.Fault(), c.fault) << c.bytes << ": " << e.what();
            if (c.fault != SelectionFault::Field) continue;
            EXPECT_EQ(e.Problem(), c.problem) << c.bytes << ": " << e.what();
            EXPECT_EQ(e.Field(), c.field) << c.bytes;
            // Every message names the field, in every language (a newer format names the format).
            if (c.problem == RequestProblem::NewerFormat) continue;
            for (LanguageNumber language : {Language::German, Language::English, Language::Chinese}) {
                SetCurrentLanguage(language);
                EXPECT_TRUE(RefusalMessage(e, QStringLiteral("a.vrsel")).contains(QString::fromUtf8(c.field)))
                    << c.bytes << " " << language;
            }
            // The language is reset so that the next case starts from English.
            SetCurrentLanguage(Language::English);
        }
    }
}

TEST(SelectionFile, RefusalsInTheUsersLanguage) {
    // Returns the refusal message, or an empty string if the bytes opened, so an unexpected
    // success fails the comparison below.
    const auto refusal = [](const char* text) {
        try {
            ReadSelection(QByteArray(text));
        } catch (const SelectionRefused& e) {
            return RefusalMessage(e, QStringLiteral("Nord.vrsel"));
        }
        return QString();
    };
    SetCurrentLanguage(Language::German);
    // Format 3 is newer than what this reader takes; the message names both the file's format and
    // the highest one this version reads.
    EXPECT_EQ(refusal(R"({"Format":3,"Height":2000,"Width":2000})"),
              QStringLiteral(
                  "Die Auswahl „Nord.vrsel“ kann nicht geöffnet werden.\n"
                  "Sie wurde von einer neueren Version des Programms gespeichert (Format 3); diese Version "
                  "liest Auswahlen bis Format 1.\nDas Fenster behält die angezeigte Auswahl."));
    // 500 is below the accepted air-pressure range, and the message gives its bounds, 600 to 1100.
    EXPECT_EQ(refusal(R"({"Height":2000,"Width":2000,"AirPressure":500})"),
              QStringLiteral("Die Auswahl „Nord.vrsel“ kann nicht geöffnet werden.\n"
                             "Das Feld „AirPressure“ muss zwischen 600 und 1100 liegen.\n"
                             "Das Fenster behält die angezeigte Auswahl."));
    SetCurrentLanguage(Language::English);
    // A request cut off mid-number is damaged JSON, so the message names no field.
    EXPECT_EQ(refusal("{\"Height\":20"),
              QStringLiteral(
                  "The selection \"Nord.vrsel\" cannot be opened.\nThe file is damaged or is no selection "
                  "file.\nThe window keeps the selection it shows."));
    // The message lists the matrix types that are offered, in the order shown.
    EXPECT_EQ(
        refusal(R"({"Height":2000,"Width":2000,"MatrixType":2})"),
        QStringLiteral("The selection \"Nord.vrsel\" cannot be opened.\nThe field \"MatrixType\" must be one "
                       "of: 0, 1, 3, 6.\nThe window keeps the selection it shows."));

    try {
        // A path that cannot be read is refused as Unreadable, before any parsing.
        ReadSelectionFile(QStringLiteral("/nonexistent/a.vrsel"));
        ADD_FAILURE();
    } catch (const SelectionRefused& e) {
        EXPECT_EQ(e.Fault(), SelectionFault::Unreadable);
        EXPECT_TRUE(
            RefusalMessage(e, QStringLiteral("a.vrsel")).contains(QStringLiteral("could not be read")));
    }
    try {
        // One byte over the limit, all spaces: TooLarge and not NotJson, so the size is checked
        // before the content is parsed.
        ReadSelection(QByteArray(kMaxSelectionFileBytes + 1, ' '));
        ADD_FAILURE();
    } catch (const SelectionRefused& e) {
        EXPECT_EQ(e.Fault(), SelectionFault::TooLarge);
    }
}

TEST(SelectionFile, AWheelTooLargeForTheHousingIsReducedAndReported) {
    // A 2400 wheel in a 2000 by 2000 housing opens, with the diameter reduced and the change
    // reported.
    const OpenedSelection opened =
        ReadSelection(QByteArray(R"({"Height":2000,"Width":2000,"Diameter":2400})"));
    // 1880 is the diameter the reader sets for this housing; it is the same value the format-1
    // fixture and the script request use.
    EXPECT_EQ(opened.selection.diameter, 1880);
    ASSERT_EQ(opened.adjustments.size(), 1u);
    SetCurrentLanguage(Language::English);
    EXPECT_EQ(AdjustmentMessage(opened.adjustments, QStringLiteral("Nord.vrsel")),
              QStringLiteral("The selection \"Nord.vrsel\" was opened with these changes:\n"
                             "Diameter: 2400 in the file, 1880 in the window"));
    // No adjustments give an empty message, so the caller can show nothing.
    EXPECT_EQ(AdjustmentMessage({}, QStringLiteral("Nord.vrsel")), QString());
}

TEST(SelectionFile, WrittenWholeOrNotAtAll) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.vrsel"));
    const Selection request = SelectionFromJson(Unusual());
    QString error;
    // The written file must hold exactly the bytes SelectionFileBytes produces.
    ASSERT_TRUE(WriteSelectionFile(path, request, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), SelectionFileBytes(request));
    // A folder that does not exist: an error, and nothing there.
    EXPECT_FALSE(WriteSelectionFile(dir.filePath(QStringLiteral("missing/a.vrsel")), request, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(RecentFiles, NewestFirstWithoutRepeatsAtMostFour) {
    QStringList files;
    // Each entry goes to the front. After a to e the list is e, d, c, b (a has dropped off as the
    // fifth); the second c moves from third place to the front, giving c, e, d, b.
    for (const char* name : {"a", "b", "c", "d", "e", "c"})
        files = WithRecentFile(files, QString::fromLatin1(name));
    EXPECT_EQ(files, (QStringList{QStringLiteral("c"), QStringLiteral("e"), QStringLiteral("d"),
                                  QStringLiteral("b")}));
}

} // namespace
} // namespace velmarsund
