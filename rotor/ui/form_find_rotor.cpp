/*
 * Shows the main window's rotor requirements as check boxes, number fields and a class combo,
 * reads them back into a RotorRequirements and checks them with the same request reader a
 * selection file's block goes through. Search stores them in the main window, runs FindRotors
 * behind a cancellable progress window and, with an annual block and a readable weather file, adds
 * each candidate's year through AddYears before ranking. FillTable writes found_ row by row in its
 * own order, so table row r is found_[r]; header clicks reorder found_ itself and refill, and
 * Chosen, Compare and Use rely on that match. Fill must run before Search, since it sets the units
 * that Shown, Kept and the labels use.
 */
#include "form_find_rotor.h"

#include "annual_page.h"
#include "annual_request.h"
#include "requirements_request.h"
#include "comparison_page.h"
#include "convert_unit.h"
#include "form_rotor.h"
#include "found_table_texts.h"
#include "housing_series.h"
#include "matrix_types.h"
#include "message_box.h"
#include "modal_runner.h"
#include "number_format.h"
#include "number_parse.h"
#include "text_format.h"
#include "text_table.h"
#include "weather_file.h"

#include <QCheckBox>

#include <algorithm>
#include <cmath>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velmarsund {
namespace {

// QProgressDialog's minimum duration: a search that ends sooner never shows the progress window.
constexpr int kProgressAfterMs = 500;
// LoadText ids for the caption of the warning boxes, the progress window's Cancel button and the
// message for an unreadable weather file.
constexpr TextId kWarning = 103;
constexpr TextId kCancel = 161;
constexpr TextId kWeatherNotRead = 763;

// The number fields: the requirement, its label, the unit kind and the unit the selection keeps.
struct NumberKind {
    // Also names the edit, as "Edit_" followed by this text.
    const char* field;
    TextId label;
    QuantityKind kind; // 0: the same in both unit systems
    // The unit the requirement is stored in; Shown converts from it and Kept back into it.
    UnitCode si;
    // The unit the field shows when the window is in IP units.
    UnitCode ip;
    // Shown in brackets after the label, picked with the ip text by UnitChoice.
    const char* siUnit;
    const char* ipUnit;
};

// The order is the index that RequirementValue, SetRequirementValue and numbers_ share; entries 0
// to 3 fill the left column and 4 to 6 the right, and index 6, the cooling, is addressed by number
// in Fill and RequirementsOfFields.
constexpr std::array<NumberKind, 7> kNumbers{{
    {"MaxHeight", 1005, 0, 0, 0, "mm", "mm"},
    {"MaxWidth", 1006, 0, 0, 0, "mm", "mm"},
    {"MinTempEff", 1007, 0, 0, 0, "%", "%"},
    {"MinHumEff", 1008, 0, 0, 0, "%", "%"},
    {"MaxPressureDrop", 1011, Quantity::PressureDrop, Unit::Pascal, Unit::InchWaterGauge, "Pa", "in. WG"},
    {"MaxFaceVelocity", 1012, Quantity::AirVelocity, Unit::MetrePerSecond, Unit::FeetPerMinute, "m/s", "fpm"},
    {"MinCoolingRecovered", 1014, Quantity::HeatFlow, Unit::Kilowatt, Unit::BtuPerHour, "kW", "Btu/h"},
}};

// Index 6 and any higher one fall to the default and give the cooling requirement; height and
// width are stored as integers and come back as doubles.
std::optional<double> RequirementValue(const RotorRequirements& q, std::size_t i)
{
    switch (i) {
    case 0: return q.maxHeight ? std::optional<double>(static_cast<double>(*q.maxHeight)) : std::nullopt;
    case 1: return q.maxWidth ? std::optional<double>(static_cast<double>(*q.maxWidth)) : std::nullopt;
    case 2: return q.minTempEff;
    case 3: return q.minHumEff;
    case 4: return q.maxPressureDrop;
    case 5: return q.maxFaceVelocity;
    default: return q.minCoolingRecovered;
    }
}

// Height and width are rounded to the nearest whole number, so 1200.6 typed becomes 1201, and
// 1200.5 also becomes 1201 because llround rounds halves away from zero.
void SetRequirementValue(RotorRequirements& q, std::size_t i, double v)
{
    switch (i) {
    case 0: q.maxHeight = static_cast<std::int64_t>(std::llround(v)); break;
    case 1: q.maxWidth = static_cast<std::int64_t>(std::llround(v)); break;
    case 2: q.minTempEff = v; break;
    case 3: q.minHumEff = v; break;
    case 4: q.maxPressureDrop = v; break;
    case 5: q.maxFaceVelocity = v; break;
    default: q.minCoolingRecovered = v; break;
    }
}

// A kind of 0 returns the value unchanged, so millimetres and percent read the same in both
// systems; otherwise the stored SI value is converted to the unit UnitChoice picks for the
// window's units.
double Shown(const NumberKind& n, UnitSystem units, double value)
{
    return n.kind ? ConvertUnit(n.kind, n.si, UnitChoice(units, n.si, n.ip), value) : value;
}

// The reverse of Shown: a number typed in the shown unit is converted to the SI unit before it is
// stored.
double Kept(const NumberKind& n, UnitSystem units, double value)
{
    return n.kind ? ConvertUnit(n.kind, UnitChoice(units, n.si, n.ip), n.si, value) : value;
}

} // namespace

// Builds the grid: row 0 the heading, rows 1 and 2 the series and types beside the two check
// boxes, rows 3 to 6 the number fields, row 7 the class combo; then the search row, the table and
// the buttons. No text is set here: SetTexts at the end fills them all, so the same code serves a
// language change.
TFormFindRotor::TFormFindRotor(TFormRotor* main) : QDialog(main), main_(main)
{
    setObjectName(QStringLiteral("FormFindRotor"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    requirementsLabel_ = new QLabel(this);
    QFont bold = requirementsLabel_->font();
    bold.setBold(true);
    requirementsLabel_->setFont(bold);
    grid->addWidget(requirementsLabel_, 0, 0, 1, 6);

    seriesLabel_ = new QLabel(this);
    grid->addWidget(seriesLabel_, 1, 0);
    auto* seriesRow = new QHBoxLayout;
    // Each box takes its text and position from kHousingSeries, whose Index Fill and
    // RequirementsOfFields use to tick and read it.
    for (std::size_t i = 0; i < series_.size(); ++i) {
        series_[i] = new QCheckBox(QString::fromUtf8(kHousingSeries[i].Name.data(),
                                                     static_cast<qsizetype>(kHousingSeries[i].Name.size())),
                                   this);
        series_[i]->setObjectName(QStringLiteral("Check_Reihe_%1").arg(i));
        seriesRow->addWidget(series_[i]);
    }
    seriesRow->addStretch();
    grid->addLayout(seriesRow, 1, 1, 1, 2);
    typesLabel_ = new QLabel(this);
    grid->addWidget(typesLabel_, 2, 0);
    auto* typesRow = new QHBoxLayout;
    // The type boxes get their texts in SetTexts, from kMatrixTypes.
    for (std::size_t i = 0; i < types_.size(); ++i) {
        types_[i] = new QCheckBox(this);
        types_[i]->setObjectName(QStringLiteral("Check_Matrix_%1").arg(i));
        typesRow->addWidget(types_[i]);
    }
    typesRow->addStretch();
    grid->addLayout(typesRow, 2, 1, 1, 2);

    // Two columns of fields: the opening and the efficiencies left, the air side right.
    for (std::size_t i = 0; i < kNumbers.size(); ++i) {
        NumberField& f = numbers_[i];
        f.field = kNumbers[i].field;
        f.label = new QLabel(this);
        f.edit = new QLineEdit(this);
        f.edit->setObjectName(QStringLiteral("Edit_") + QLatin1String(f.field));
        f.edit->setMaximumWidth(90);
        // For i = 5: row 3 + 5 % 4 = 4, column 3, edit in column 4; the left column takes rows 3
        // to 6 and the right rows 3 to 5.
        const int row = 3 + static_cast<int>(i % 4);
        const int column = i < 4 ? 0 : 3;
        grid->addWidget(f.label, row, column);
        grid->addWidget(f.edit, row, column + 1);
    }
    classLabel_ = new QLabel(this);
    worstClass_ = new QComboBox(this);
    worstClass_->setObjectName(QStringLiteral("Combo_Klasse"));
    grid->addWidget(classLabel_, 7, 3);
    grid->addWidget(worstClass_, 7, 4);
    erp_ = new QCheckBox(this);
    erp_->setObjectName(QStringLiteral("Check_Erp2018"));
    noFrost_ = new QCheckBox(this);
    noFrost_->setObjectName(QStringLiteral("Check_NoFrost"));
    grid->addWidget(erp_, 1, 3, 1, 3);
    grid->addWidget(noFrost_, 2, 3, 1, 3);
    // Spare width goes after each label-and-field pair, so the fields keep their size.
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(5, 1);
    layout->addLayout(grid);

    auto* searchRow = new QHBoxLayout;
    search_ = new QPushButton(this);
    search_->setObjectName(QStringLiteral("Button_Suchen"));
    // Enter in any field starts the search.
    search_->setDefault(true);
    whyNot_ = new QCheckBox(this);
    whyNot_->setObjectName(QStringLiteral("Check_Gruende"));
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("Label_Ergebnis"));
    searchRow->addWidget(search_);
    searchRow->addWidget(whyNot_);
    searchRow->addWidget(summary_, 1);
    layout->addLayout(searchRow);

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("Tabelle_Kandidaten"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected at once, which Compare needs for two to four candidates.
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionsClickable(true);
    layout->addWidget(table_, 1);

    auto* buttons = new QHBoxLayout;
    compare_ = new QPushButton(this);
    compare_->setObjectName(QStringLiteral("Button_Vergleichen"));
    use_ = new QPushButton(this);
    use_->setObjectName(QStringLiteral("Button_Uebernehmen"));
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("Button_Schliessen"));
    buttons->addWidget(compare_);
    buttons->addWidget(use_);
    buttons->addStretch();
    buttons->addWidget(close_);
    layout->addLayout(buttons);

    connect(search_, &QPushButton::clicked, this, &TFormFindRotor::Search);
    connect(compare_, &QPushButton::clicked, this, &TFormFindRotor::Compare);
    connect(use_, &QPushButton::clicked, this, &TFormFindRotor::Use);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    // Adds or removes the reason column by rebuilding the table from found_.
    connect(whyNot_, &QCheckBox::toggled, this, [this] { FillTable(); });
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // The first column is the frontier's mark, the last the reason when shown.
        if (section < 1 || section > static_cast<int>(columns_.size())) return;
        // A second click on the same column turns the order; a first one puts the best first.
        sortDescending_ = section == sortSection_ ? !sortDescending_ : HigherIsBetter(columns_[section - 1]).value_or(false);
        // Recorded after the order is chosen, so the comparison above still sees the previous
        // column.
        sortSection_ = section;
        // Reorders found_ itself, so that after FillTable row r is still found_[r]; with no annual
        // block default AnnualInputs are passed.
        SortFound(found_, columns_[section - 1], sortDescending_, searched_.annual.value_or(AnnualInputs{}));
        FillTable();
    });
    resize(1180, 640);
    // Runs after every widget exists; its FillTable shows an empty table and no summary, since
    // found_ is still empty.
    SetTexts();
}

// The number labels carry the unit for units_, so Fill calls this again after changing the units.
void TFormFindRotor::SetTexts()
{
    setWindowTitle(LoadText(1001));
    requirementsLabel_->setText(LoadText(1002));
    seriesLabel_->setText(LoadText(1003) + QLatin1Char(':'));
    typesLabel_->setText(LoadText(1004) + QLatin1Char(':'));
    for (std::size_t i = 0; i < types_.size(); ++i)
        types_[i]->setText(LoadText(kMatrixTypes[i].ListTextId) + QLatin1Char(' ') + QLatin1Char(kMatrixTypes[i].Letter));
    for (std::size_t i = 0; i < numbers_.size(); ++i)
        numbers_[i].label->setText(LoadText(kNumbers[i].label) + QStringLiteral(" [") +
                                   QString::fromUtf8(UnitChoice(units_, kNumbers[i].siUnit, kNumbers[i].ipUnit)) +
                                   QStringLiteral("]:"));
    classLabel_->setText(LoadText(1010) + QLatin1Char(':'));
    // Before the first fill the combo is empty and currentIndex is -1, which max turns into the
    // first entry; later the chosen class survives the rebuild.
    const int kept = worstClass_->currentIndex();
    worstClass_->clear();
    worstClass_->addItem(LoadText(1018));
    // Entry c reads Hc, so the combo's index equals the class number that RequirementsOfFields
    // stores.
    for (int c = 1; c <= 6; ++c) worstClass_->addItem(QStringLiteral("H%1").arg(c));
    worstClass_->setCurrentIndex(std::max(0, kept));
    erp_->setText(LoadText(1009));
    noFrost_->setText(LoadText(1013));
    search_->setText(LoadText(1015));
    whyNot_->setText(LoadText(1021));
    compare_->setText(LoadText(1016));
    use_->setText(LoadText(1017));
    close_->setText(LoadText(1047));
    // The headings and the reason texts come from loaded texts too.
    FillTable();
}

void TFormFindRotor::changeEvent(QEvent* event)
{
    // Texts are reloaded before the base class sees the event.
    if (event->type() == QEvent::LanguageChange) SetTexts();
    QDialog::changeEvent(event);
}

// An empty list in the requirements means every series or type is allowed, so every box is ticked;
// with series {2}, only the box whose Index is 2 is ticked.
void TFormFindRotor::Fill(UnitSystem units)
{
    units_ = units;
    const Selection& s = main_->CurrentSelection();
    const RotorRequirements q = s.requirements.value_or(RotorRequirements{});
    const auto allowed = [](const std::vector<int>& list, int v) {
        return list.empty() || std::find(list.begin(), list.end(), v) != list.end();
    };
    for (std::size_t i = 0; i < series_.size(); ++i) series_[i]->setChecked(allowed(q.series, kHousingSeries[i].Index));
    for (std::size_t i = 0; i < types_.size(); ++i) types_[i]->setChecked(allowed(q.matrixTypes, kMatrixTypes[i].MatrixType));
    for (std::size_t i = 0; i < numbers_.size(); ++i) {
        const std::optional<double> v = RequirementValue(q, i);
        // A missing requirement leaves the field empty; a stored one is converted into the
        // window's units first.
        numbers_[i].edit->setText(v ? FormatGeneral(Shown(kNumbers[i], units, *v), 6) : QString());
    }
    erp_->setChecked(q.erp2018);
    noFrost_->setChecked(q.noFrost);
    // No class limit selects entry 0.
    worstClass_->setCurrentIndex(q.worstClass.value_or(0));
    // Cooling is asked for only with a summer case.
    numbers_[6].edit->setEnabled(SummerShown(s));
    // Relabels the number fields with the units just set.
    SetTexts();
}

// Returns nothing after a message when a field does not read as a number or the request reader
// rejects the result; the caller then stops.
std::optional<RotorRequirements> TFormFindRotor::RequirementsOfFields()
{
    RotorRequirements q;
    for (std::size_t i = 0; i < series_.size(); ++i)
        if (series_[i]->isChecked()) q.series.push_back(kHousingSeries[i].Index);
    for (std::size_t i = 0; i < types_.size(); ++i)
        if (types_[i]->isChecked()) q.matrixTypes.push_back(kMatrixTypes[i].MatrixType);
    // All allowed asks nothing; none allowed is kept as asked and finds nothing.
    if (q.series.size() == series_.size()) q.series.clear();
    if (q.matrixTypes.size() == types_.size()) q.matrixTypes.clear();
    for (std::size_t i = 0; i < numbers_.size(); ++i) {
        const QString text = numbers_[i].edit->text().trimmed();
        // Empty fields ask for nothing, and a disabled cooling field is skipped whatever text it
        // holds.
        if (text.isEmpty() || !numbers_[i].edit->isEnabled()) continue;
        const std::optional<double> v = TryTextToNumber(text);
        // The message shows the text and the field's label, and the focus returns to that field.
        if (!v) {
            ShowMessageBox(FormatText(LoadText(1025), {text}) + QLatin1Char('\n') + numbers_[i].label->text(),
                           LoadText(kWarning), MessageKind::Warning);
            numbers_[i].edit->setFocus();
            return std::nullopt;
        }
        // Converted back into the SI unit before it is stored.
        SetRequirementValue(q, i, Kept(kNumbers[i], units_, *v));
    }
    q.erp2018 = erp_->isChecked();
    q.noFrost = noFrost_->isChecked();
    // Entry 0 leaves worstClass unset; entry n stores class n.
    if (worstClass_->currentIndex() > 0) q.worstClass = worstClass_->currentIndex();
    // Checked as a file's block is, so that what the window keeps a file can hold.
    try {
        const request::Json block = request::RequirementsJson(q);
        // The enabled cooling field tells the reader whether a summer case exists, so a cooling
        // requirement is accepted only then.
        const bool summer = numbers_[6].edit->isEnabled();
        // Requirements with no lists and an empty block are not read; anything else must pass the
        // reader, which throws RequestError with a message.
        if (!q.series.empty() || !q.matrixTypes.empty() || !block.empty())
            request::ReadRequirements(request::RequestReader(block, "Requirements."), summer);
    } catch (const request::RequestError& e) {
        ShowMessageBox(QString::fromStdString(e.what()), LoadText(kWarning), MessageKind::Warning);
        return std::nullopt;
    }
    return q;
}

void TFormFindRotor::Search()
{
    const std::optional<RotorRequirements> q = RequirementsOfFields();
    if (!q) return;
    // Requirements equal to the default are stored in the main window as none rather than as an
    // empty block.
    main_->SetRequirements(*q == RotorRequirements{} ? std::nullopt : std::optional<RotorRequirements>(*q));
    searched_ = main_->CurrentSelection();
    // The searched copy keeps the requirements even when they are empty, so ranking and the
    // compare page use exactly what was searched.
    searched_.requirements = *q;

    // A range of 0 to 0 shows a busy bar until the first callback sets the maximum.
    QProgressDialog progress(LoadText(1019), LoadText(kCancel), 0, 0, this);
    progress.setObjectName(QStringLiteral("Progress_Suche"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressAfterMs);
    // The callback returns false once Cancel is pressed, which is how FindRotors learns to stop.
    found_ = FindRotors(searched_, [&progress](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        return !progress.wasCanceled();
    });
    // Cleared first, so a skipped or failed year pass leaves the year columns out.
    withYear_ = false;
    // The year pass runs only for a selection with an annual block and a search that was not
    // cancelled.
    if (searched_.annual && !progress.wasCanceled()) {
        // A relative weather path is taken from the selection's folder.
        const std::filesystem::path file = request::WeatherPathOf(searched_.annual->weather, main_->SelectionFolder());
        try {
            const WeatherYear weather = request::ReadWeatherFile(file);
            progress.setLabelText(LoadText(1026));
            // The same window counts again from 0 for the year pass.
            progress.setValue(0);
            AddYears(found_, searched_, weather, [&progress](int done, int total) {
                progress.setMaximum(total);
                progress.setValue(done);
                return !progress.wasCanceled();
            });
            // Set only once AddYears has returned without throwing.
            withYear_ = true;
        } catch (const WeatherFileError& e) {
            ShowMessageBox(LoadText(kWeatherNotRead) + QLatin1Char('\n') +
                               WeatherFileMessage(file.string(), e, CurrentLanguage()),
                           LoadText(kWarning), MessageKind::Warning);
        }
    }
    // Closes the progress window before the table is filled.
    progress.reset();
    RankFound(found_, searched_.annual.value_or(AnnualInputs{}));
    // The next header click starts a new order, since the ranking replaced any earlier sort.
    sortSection_ = -1;
    FillTable();
}

void TFormFindRotor::FillTable()
{
    // Nothing to fill before the table exists.
    if (!table_) return;
    // The columns depend on whether the last search added years.
    columns_ = FoundColumnsShown(withYear_);
    const AnnualInputs inputs = searched_.annual.value_or(AnnualInputs{});
    const bool why = whyNot_->isChecked();
    // Column 0 holds the frontier mark, so found column k is table column k + 1.
    QStringList headings{QStringLiteral("★")};
    for (FoundColumn c : columns_) {
        const QString unit = FoundUnit(c, units_, inputs);
        headings << (unit.isEmpty() ? FoundHeading(c) : FoundHeading(c) + QLatin1Char('\n') + unit);
    }
    if (why) headings << LoadText(1028);
    table_->clear();
    table_->setColumnCount(static_cast<int>(headings.size()));
    table_->setHorizontalHeaderLabels(headings);
    // FoundRows keeps found_'s order, so r indexes both the rows and found_.
    const std::vector<QStringList> rows = FoundRows(found_, columns_, units_, inputs);
    table_->setRowCount(static_cast<int>(rows.size()));
    int passing = 0, frontier = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const FoundRotor& f = found_[r];
        // Each flag counts as 0 or 1 in the summary.
        passing += f.passes;
        frontier += f.frontier;
        QStringList cells = rows[r];
        cells.prepend(f.frontier ? QStringLiteral("★") : QString());
        if (why) cells << WhyNotText(f);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Candidates that fail are drawn in the disabled text colour.
            if (!f.passes) item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            // Numbers from column 2 up to the last found column are right-aligned; the mark, the
            // first found column and the reason stay left.
            if (c > 1 && c <= static_cast<int>(columns_.size())) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(static_cast<int>(r), c, item);
        }
    }
    table_->resizeColumnsToContents();
    // Reads the number of candidates, how many pass and how many are on the frontier; empty before
    // any search.
    summary_->setText(found_.empty() ? QString()
                                     : FormatText(LoadText(1020), {QString::number(found_.size()), QString::number(passing),
                                                                   QString::number(frontier)}));
}

// Takes selected rows by the item in column 0 and returns pointers into found_, valid until found_
// changes; rows beyond found_ are ignored.
std::vector<const FoundRotor*> TFormFindRotor::Chosen() const
{
    std::vector<const FoundRotor*> chosen;
    for (int r = 0; r < table_->rowCount(); ++r)
        if (table_->item(r, 0) && table_->item(r, 0)->isSelected() && static_cast<std::size_t>(r) < found_.size())
            chosen.push_back(&found_[static_cast<std::size_t>(r)]);
    return chosen;
}

// Needs two to four selected rows, every one of them calculated; otherwise an information box and
// nothing else.
void TFormFindRotor::Compare()
{
    std::vector<const FoundRotor*> chosen = Chosen();
    const bool calculated = std::all_of(chosen.begin(), chosen.end(), [](const FoundRotor* f) { return f->calculated.has_value(); });
    if (chosen.size() < 2 || chosen.size() > 4 || !calculated) {
        ShowMessageBox(LoadText(1023), LoadText(1001), MessageKind::Information);
        return;
    }
    const AnnualInputs inputs = searched_.annual.value_or(AnnualInputs{});
    std::vector<FoundColumn> rows = columns_;
    // Every column but the first becomes a row, the candidates' designations heading the columns.
    rows.erase(rows.begin()); // the designation heads the columns
    // best[r][c] marks the cells drawn in bold.
    const std::vector<std::vector<bool>> best = BestMarks(chosen, rows, inputs);

    // A local dialog: the widgets parented to it are deleted with it when Compare returns.
    QDialog view(this);
    view.setObjectName(QStringLiteral("FormVergleich"));
    view.setWindowTitle(LoadText(1027));
    auto* layout = new QVBoxLayout(&view);
    auto* table = new QTableWidget(static_cast<int>(rows.size()), static_cast<int>(chosen.size()), &view);
    table->setObjectName(QStringLiteral("Tabelle_Vergleich"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList heads, labels;
    for (const FoundRotor* f : chosen) heads << QString::fromStdString(f->designation);
    for (FoundColumn c : rows) {
        const QString unit = FoundUnit(c, units_, inputs);
        labels << (unit.isEmpty() ? FoundHeading(c) : FoundHeading(c) + QLatin1Char(' ') + unit);
    }
    table->setHorizontalHeaderLabels(heads);
    table->setVerticalHeaderLabels(labels);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < chosen.size(); ++c) {
            auto* item = new QTableWidgetItem(FoundCell(*chosen[c], rows[r], units_, inputs));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (best[r][c]) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            table->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    table->resizeColumnsToContents();
    layout->addWidget(table);
    auto* note = new QLabel(LoadText(1029) + QStringLiteral(". ") + LoadText(1046), &view);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QHBoxLayout;
    auto* page = new QPushButton(LoadText(1054), &view);
    page->setObjectName(QStringLiteral("Button_Seite"));
    // The page uses the main window's current selection with the requirements of the last search,
    // and takes the first candidate's designation as its title.
    connect(page, &QPushButton::clicked, &view, [this, &view, chosen] {
        Selection shown = main_->CurrentSelection();
        shown.requirements = searched_.requirements;
        const ComparisonPageValues values = ComparisonPageValuesOf(shown, chosen);
        main_->ShowComparisonPages({[values](PageCanvas& canvas, int) { DrawComparisonPage(canvas, values); }}, &view,
                                   QString::fromStdString(chosen.front()->designation));
    });
    auto* close = new QPushButton(LoadText(1047), &view);
    connect(close, &QPushButton::clicked, &view, &QDialog::accept);
    buttons->addWidget(page);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    view.resize(760, 560);
    // Blocks until the comparison window closes.
    RunModal(view);
}

// Needs exactly one selected row with calculated values.
void TFormFindRotor::Use()
{
    const std::vector<const FoundRotor*> chosen = Chosen();
    if (chosen.size() != 1 || !chosen.front()->calculated) {
        ShowMessageBox(LoadText(1024), LoadText(1001), MessageKind::Information);
        return;
    }
    // A copy of the candidate's selection, so UseCandidate gets a value that does not point into
    // found_.
    const Selection taken = chosen.front()->selection;
    accept();
    main_->UseCandidate(taken);
}

} // namespace velmarsund
