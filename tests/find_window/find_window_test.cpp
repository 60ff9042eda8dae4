// The search window: for one selection file the window's table is rotorcalc's "find", row for row
// and figure for figure as shown; Use takes a candidate over as one step that Undo takes back;
// Compare wants two to four rows; a field that does not read is named; the main window answers
// after the window closes.

#include "batch.h"
#include "find_mode.h"
#include "form_find_rotor.h"
#include "found_table_texts.h"
#include "main_window_fixture.h"
#include "number_format.h"
#include "recording_canvas.h"
#include "selection_json.h"
#include "sheet_job.h"
#include "sheet_request.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QUndoStack>

namespace velmarsund {
namespace {

using namespace velmarsund::testing;
using request::Json;

// A selection file with requirements that leave about ten of the HXG and HXK candidates.
const char* kSelectionFile = R"({"Height":2000,"Width":2000,"Profile":"E18",
    "State11":{"SVol":10000,"Temp":-12,"Humidity":90},"State21":{"SVol":10000,"Temp":22,"Humidity":40},
    "Requirements":{"Series":[1,3],"MatrixTypes":[1],"MinTempEff":82,"MaxPressureDrop":120,"MaxWidth":2600}})";

class FindWindowTest : public MainWindowFixture {
protected:
    void Open(const std::function<int(TFormFindRotor&)>& act)
    {
        seams_.onDialog = [act](QDialog& d) {
            auto* window = qobject_cast<TFormFindRotor*>(&d);
            EXPECT_NE(window, nullptr);
            return window ? act(*window) : int(QDialog::Rejected);
        };
        Get<QAction>(*window_, "Menu_Ansicht_Rotorsuche")->trigger();
    }
    static void SearchIn(TFormFindRotor& w) { Get<QPushButton>(w, "Button_Suchen")->click(); }
    static int Column(TFormFindRotor& w, FoundColumn c)
    {
        const auto columns = FoundColumnsShown(false);
        return 1 + static_cast<int>(std::find(columns.begin(), columns.end(), c) - columns.begin());
    }
};

TEST_F(FindWindowTest, TheTableIsTheOneFindAnswersForTheSameFile)
{
    StartWindow();
    window_->ApplySelection(SelectionFromJson(Json::parse(kSelectionFile)));
    rotorcalc::RegisterFindMode();
    Json request = Json::parse(kSelectionFile);
    request["mode"] = "find";
    const Json candidates = rotorcalc::RunRequest(request)["Candidates"];
    ASSERT_GT(candidates.size(), 10u);
    int passing = 0;
    for (const Json& c : candidates) passing += c["Passes"].get<bool>();
    EXPECT_GE(passing, 5);
    EXPECT_LE(passing, 15);

    Open([&](TFormFindRotor& w) {
        // The fields show the file's requirements.
        EXPECT_EQ(Get<QLineEdit>(w, "Edit_MinTempEff")->text(), QStringLiteral("82"));
        EXPECT_EQ(Get<QLineEdit>(w, "Edit_MaxWidth")->text(), QStringLiteral("2600"));
        SearchIn(w);
        QTableWidget& t = w.Table();
        EXPECT_EQ(t.rowCount(), static_cast<int>(candidates.size()));
        for (int r = 0; r < t.rowCount(); ++r) {
            const Json& c = candidates[static_cast<std::size_t>(r)];
            SCOPED_TRACE(c["Designation"].get<std::string>());
            EXPECT_EQ(t.item(r, 0)->text(), c["Frontier"].get<bool>() ? QStringLiteral("★") : QString());
            EXPECT_EQ(t.item(r, Column(w, FoundColumn::Designation))->text().toStdString(), c["Designation"]);
            if (c.contains("Refused")) continue;
            EXPECT_EQ(t.item(r, Column(w, FoundColumn::TempEff))->text(), FormatFixed(c["TempEff1"], 1));
            EXPECT_EQ(t.item(r, Column(w, FoundColumn::HumEff))->text(), FormatFixed(c["HumEff1"], 1));
            EXPECT_EQ(t.item(r, Column(w, FoundColumn::EnergyClass))->text().toStdString(), c["HClassText"]);
            EXPECT_EQ(t.item(r, Column(w, FoundColumn::PressureDrop1))->text(), FormatFixed(c["DeltaP1"], 0));
            EXPECT_EQ(t.item(r, Column(w, FoundColumn::PressureDrop2))->text(), FormatFixed(c["DeltaP2"], 0));
            EXPECT_EQ(t.item(r, Column(w, FoundColumn::Weight))->text(), FormatNumber(c["Weight"], 0));
            // The ones that fail are greyed.
            EXPECT_EQ(t.item(r, 1)->foreground().color() == w.palette().color(QPalette::Disabled, QPalette::Text),
                      !c["Passes"].get<bool>());
        }
        // The reason on request.
        Get<QCheckBox>(w, "Check_Gruende")->setChecked(true);
        const int last = t.columnCount() - 1;
        for (int r = 0; r < t.rowCount(); ++r) {
            const Json& c = candidates[static_cast<std::size_t>(r)];
            if (c["Unmet"].is_string()) EXPECT_EQ(t.item(r, last)->text(), RequirementLabel(c["Unmet"].get<std::string>()));
        }
        return int(QDialog::Rejected);
    });
    // The requirements stay with the selection.
    ASSERT_TRUE(window_->CurrentSelection().requirements);
    EXPECT_EQ(window_->CurrentSelection().requirements->minTempEff, 82);
    // The main window answers.
    Calculate();
    EXPECT_TRUE(window_->ResultsValid());
}

TEST_F(FindWindowTest, TheComparisonPageShowsTheLeadingCandidatesOfFindWithTheBestMarked)
{
    rotorcalc::RegisterFindMode();
    Json request = Json::parse(kSelectionFile);
    request["mode"] = "find";
    const Json candidates = rotorcalc::RunRequest(request)["Candidates"];
    request.erase("mode");
    request["Pages"] = Json::array({"comparison"});
    const rotorsheet::PreparedSheet sheet = rotorsheet::PrepareSheet(rotorsheet::ReadSheetRequest(request));
    ASSERT_EQ(sheet.pages.size(), 1u);
    RecordingCanvas canvas;
    sheet.pages.front()(canvas, 0);
    // The four leading passing candidates, their sizes heading the columns in find's order.
    std::vector<const Json*> leading;
    for (const Json& c : candidates)
        if (c["Passes"].get<bool>() && leading.size() < 4) leading.push_back(&c);
    ASSERT_EQ(leading.size(), 4u);
    double lastX = 0;
    for (const Json* c : leading) {
        const std::string d = (*c)["Designation"];
        const std::size_t cut = d.find('-', d.find('-', d.find('-') + 1) + 1);
        // The designation's two lines, one above the other, in a column right of the last one.
        std::optional<double> x;
        for (const RecordedText& top : canvas.TextsEqualTo(QString::fromStdString(d.substr(0, cut))))
            for (const RecordedText& below : canvas.TextsEqualTo(QString::fromStdString(d.substr(cut + 1))))
                if (below.at.x() == top.at.x() && below.at.y() > top.at.y() && top.at.x() > lastX && !x) x = top.at.x();
        ASSERT_TRUE(x) << d << " in find's order";
        lastX = *x;
        // Its figures as the window shows them, in its column.
        for (const QString& figure : {FormatFixed((*c)["TempEff1"], 1), FormatFixed((*c)["DeltaP1"], 0),
                                      FormatNumber((*c)["Weight"], 0)}) {
            const auto texts = canvas.TextsEqualTo(figure);
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const RecordedText& t) { return t.at.x() == *x; }))
                << d << " " << figure.toStdString();
        }
    }
    // The lightest of them in bold, the others not.
    const Json* lightest = *std::min_element(leading.begin(), leading.end(), [](const Json* a, const Json* b) {
        return (*a)["Weight"].get<int>() < (*b)["Weight"].get<int>();
    });
    for (const Json* c : leading) {
        const auto texts = canvas.TextsEqualTo(FormatNumber((*c)["Weight"], 0));
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back().style == FontStyle::Bold, c == lightest) << (*c)["Designation"];
    }
}

TEST_F(FindWindowTest, UseTakesTheCandidateOverAsOneUndoStep)
{
    StartWindow();
    window_->ApplySelection(SelectionFromJson(Json::parse(kSelectionFile)));
    window_->StartHistory();
    const Selection before = window_->CurrentSelection();
    std::string taken;
    Open([&](TFormFindRotor& w) {
        SearchIn(w);
        // Compare wants two to four rows; Use wants one.
        w.Table().selectRow(0);
        Get<QPushButton>(w, "Button_Vergleichen")->click();
        EXPECT_EQ(seams_.messages.size(), 1u);
        // The second passing row, so that the rotor changes from the one the file has.
        const FoundRotor& second = w.Found()[1];
        EXPECT_TRUE(second.passes);
        taken = second.designation;
        w.Table().clearSelection();
        w.Table().selectRow(1);
        Get<QPushButton>(w, "Button_Uebernehmen")->click();
        return w.result();
    });
    const Selection& now = window_->CurrentSelection();
    EXPECT_EQ(window_->CurrentDesignation().ModelDesignation, taken);
    EXPECT_TRUE(window_->ResultsValid()) << "calculated as taken over";
    EXPECT_NE(now.height * 100000 + now.width, before.height * 100000 + before.width);
    QUndoStack& history = window_->UndoStack();
    const int steps = history.count();
    history.undo();
    EXPECT_TRUE(window_->CurrentSelection() == before) << "one step back is the selection before";
    EXPECT_GE(steps, 1);
    // The main window answers.
    Calculate();
    EXPECT_TRUE(window_->ResultsValid());
}

TEST_F(FindWindowTest, AFieldThatDoesNotReadIsNamedAndNothingIsSearched)
{
    StartWindow();
    Open([&](TFormFindRotor& w) {
        Get<QLineEdit>(w, "Edit_MaxFaceVelocity")->setText(QStringLiteral("fast"));
        SearchIn(w);
        EXPECT_EQ(w.Table().rowCount(), 0);
        Get<QLineEdit>(w, "Edit_MaxFaceVelocity")->setText(QStringLiteral("99"));
        SearchIn(w);
        EXPECT_EQ(w.Table().rowCount(), 0);
        return int(QDialog::Rejected);
    });
    ASSERT_EQ(seams_.messages.size(), 2u);
    EXPECT_TRUE(seams_.messages[0].text.contains(QStringLiteral("fast")));
    EXPECT_TRUE(seams_.messages[1].text.contains(QStringLiteral("MaxFaceVelocity")));
}

} // namespace
} // namespace velmarsund
