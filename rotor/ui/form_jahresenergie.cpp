/*
 * Edits the inputs of an annual energy calculation (weather file, operating hours, supply
 * setpoint, fan efficiency, cooling COP, prices, investment, currency) and shows its results as a
 * table, a saving line and two plots. Every accepted change goes InputChanged, ReadInputs, the
 * commit callback, then Recalculate, which reads the weather file again only when its path changes
 * and fills the results through ShowResults. filling_ silences every handler while ShowInputs
 * writes the fields, and shown_ holds what was written, so a field left as shown keeps its exact
 * stored value rather than its rounded text. The hour spin boxes wait for a typing pause through
 * two timers, and CommitPendingHours flushes them on hide, done and preview; Fill must run before
 * the window is shown.
 */
#include "form_jahresenergie.h"

#include "annual_request.h"
#include "annual_selection.h"
#include "convert_unit.h"
#include "menu_keys.h"
#include "message_box.h"
#include "message_text.h"
#include "modal_runner.h"
#include "num_edit.h"
#include "number_format.h"
#include "number_parse.h"
#include "page_font.h"
#include "painter_canvas.h"
#include "selection_pages.h"
#include "text_format.h"
#include "text_table.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QValidator>
#include <QVBoxLayout>

#include <filesystem>

namespace velmarsund {
namespace {

constexpr TextId kTitle = 700, kWeatherFile = 701, kOperatingHours = 702, kMondayToFriday = 703,
                 kEveryDay = 704;
constexpr TextId kSetpoint = 705, kFanEfficiency = 706, kHeatPrice = 707, kElectricityPrice = 708;
constexpr TextId kCoolingCop = 709, kInvestment = 710, kCurrency = 711, kBrowse = 748, kProgress = 749;
constexpr TextId kWeatherFiles = 752, kInputs = 753, kResults = 754, kLocation = 755;
constexpr TextId kNoWeatherFile = 758;
constexpr TextId kFile = 145, kPreview = 401, kClose = 151; // the File menu as the leakage window has it
constexpr TextId kErrorCaption = 104, kRangeMessage = 105;

// The limits of the annual block, as the selection file takes them.
constexpr double kSetpointMin = -20, kSetpointMax = 40; // degC
// Upper limits for the two prices and the investment in ReadInputs; the lower limit is 0.
constexpr double kPriceMax = 1000, kInvestmentMax = 1e12;

// The hour fields take their value once the user stops typing for this long (ms), and commit
// it, with every step of the arrows before it, once they have been left alone as long again.
constexpr int kHoursPause = 800;

// The most characters of the weather file's place that the window shows.
constexpr std::size_t kShownPlaceChars = 120;

// A text that prints beside every price: at most so many characters, none of them a control or a
// text-direction character.
class PrintedTextValidator : public QValidator {
  public:
    explicit PrintedTextValidator(QObject* parent) : QValidator(parent) {}
    // Invalid makes QLineEdit refuse the edit, so the currency field never holds text that
    // CurrencyFault reports.
    State validate(QString& text, int&) const override {
        return request::CurrencyFault(text.toStdString()) ? Invalid : Acceptable;
    }
};

} // namespace

// One of the two plots of the annual page, drawn through the page canvas on the screen.
class TAnnualPlot : public QWidget {
  public:
    using Draw = void (*)(PageCanvas&, const QRectF&, const AnnualPageValues&);
    // A white background behind the drawing, and a minimum size the plot can be read at.
    TAnnualPlot(QWidget* parent, Draw draw) : QWidget(parent), draw_(draw) {
        setMinimumSize(300, 180);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }
    // No values clears the plot; update schedules a repaint.
    void SetValues(std::optional<AnnualPageValues> values) {
        values_ = std::move(values);
        update();
    }

  protected:
    // Nothing is drawn without values, leaving the white background.
    void paintEvent(QPaintEvent*) override {
        if (!values_) return;
        // As wide as a plot of the page, 840 units, and as tall as the widget's proportions make it
        // (at least 700 units, so that the plot keeps its room between the title and the legend).
        constexpr double kWidth = 840, kLeast = 700;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The smaller scale wins, so the logical area is at least 840 by 700; a widget of 600 by
        // 300 gives min(0.714, 0.429) = 0.429 and a logical area of 1400 by 700.
        const double scale = std::min(width() / kWidth, height() / kLeast);
        const double logicalWidth = width() / scale, logicalHeight = height() / scale;
        painter.scale(scale, scale);
        PainterCanvas canvas(painter);
        // The font follows the language of the page values.
        canvas.SetFont(PageFont(values_->frame.language));
        // A margin of 10 logical units on each side.
        draw_(canvas, QRectF(10, 10, logicalWidth - 20, logicalHeight - 20), *values_);
    }

  private:
    Draw draw_;
    std::optional<AnnualPageValues> values_;
};

// showPages receives the pages for preview and commit every accepted set of inputs; the menus must
// exist before CreateControls, which hands the menu bar to the layout.
TFormJahresenergie::TFormJahresenergie(QWidget* parent, std::function<void(const PageList&)> showPages,
                                       std::function<void(const AnnualInputs&)> commit)
    : QDialog(parent), showPages_(std::move(showPages)), commit_(std::move(commit)) {
    setObjectName(QStringLiteral("FormJahresenergie"));
    CreateMenus();
    CreateControls();
    SetTexts();
    // Room for the whole table and both plots; fitted to the screen, frame included, when it opens.
    resize(QSize(1180, 860).expandedTo(minimumSizeHint()));
}

TFormJahresenergie::~TFormJahresenergie() = default;

// Close goes through accept and so through done, which first commits hours still waiting.
void TFormJahresenergie::CreateMenus() {
    menuBar_ = new QMenuBar(this);
    Menu_Datei = menuBar_->addMenu(QString());
    Menu_Datei_Seitenansicht =
        Menu_Datei->addAction(QString(), this, &TFormJahresenergie::Menu_Datei_SeitenansichtClick);
    Menu_Datei_Seitenansicht->setObjectName(QStringLiteral("Menu_Datei_Seitenansicht"));
    Menu_Datei_Schliessen = Menu_Datei->addAction(QString(), this, &QDialog::accept);
    Menu_Datei_Schliessen->setObjectName(QStringLiteral("Menu_Datei_Schliessen"));
    AddFirstMenuKey(*this, *menuBar_);
}

void TFormJahresenergie::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar_);

    GroupBox_Eingaben = new QGroupBox(this);
    auto* grid = new QGridLayout(GroupBox_Eingaben);
    // Labels get their texts in SetTexts.
    const auto label = [&](const char* name) {
        auto* l = new QLabel(GroupBox_Eingaben);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    // editingFinished also comes on Enter or leaving an unchanged field; the modified flag lets
    // only a real edit through, and it is reset first so one edit commits once.
    const auto line = [&](const char* name) {
        auto* e = new QLineEdit(GroupBox_Eingaben);
        e->setObjectName(QLatin1String(name));
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            if (e->isModified()) {
                e->setModified(false);
                InputChanged();
            }
        });
        return e;
    };
    // Range-checked fixed-point fields; their OnCalculate signal is what commits a new value.
    const auto number = [&](const char* name, int digits, double min, double max) {
        auto* e = new TNumEdit(GroupBox_Eingaben);
        e->setObjectName(QLatin1String(name));
        e->SetFormat(NumberFormat::Fixed);
        e->SetDigits(digits);
        e->SetMinValue(min);
        e->SetMaxValue(max);
        e->SetValidation(true);
        e->setAlignment(Qt::AlignRight);
        connect(e, &TNumEdit::OnCalculate, this, &TFormJahresenergie::InputChanged);
        return e;
    };

    LB_Wetterdatei = label("LB_Wetterdatei");
    Edit_Wetterdatei = line("Edit_Wetterdatei");
    Button_Durchsuchen = new QPushButton(GroupBox_Eingaben);
    Button_Durchsuchen->setObjectName(QStringLiteral("Button_Durchsuchen"));
    // Enter in a field or the table commits it and opens no file chooser.
    Button_Durchsuchen->setAutoDefault(false);
    connect(Button_Durchsuchen, &QPushButton::clicked, this, &TFormJahresenergie::Button_DurchsuchenClick);
    LB_Standort = label("LB_Standort");
    // What a file or a path says never widens the window: the labels take the width they are given.
    LB_Standort->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    grid->addWidget(LB_Wetterdatei, 0, 0);
    // The field spans four columns and the place of the weather file sits under it.
    grid->addWidget(Edit_Wetterdatei, 0, 1, 1, 4);
    grid->addWidget(Button_Durchsuchen, 0, 5);
    grid->addWidget(LB_Standort, 1, 1, 1, 5);

    LB_Betriebszeit = label("LB_Betriebszeit");
    auto* hours = new QHBoxLayout;
    Edit_Von = new QSpinBox(GroupBox_Eingaben);
    Edit_Von->setObjectName(QStringLiteral("Edit_Von"));
    // From takes 0 to 23 and To 1 to 24, so an end after every start always exists.
    Edit_Von->setRange(0, 23);
    Edit_Bis = new QSpinBox(GroupBox_Eingaben);
    Edit_Bis->setObjectName(QStringLiteral("Edit_Bis"));
    Edit_Bis->setRange(1, 24);
    Combo_Tage = new QComboBox(GroupBox_Eingaben);
    Combo_Tage->setObjectName(QStringLiteral("Combo_Tage"));
    // Two items named in SetTexts: index 0 means five days, index 1 seven.
    Combo_Tage->addItems({QString(), QString()});
    hours->addWidget(Edit_Von);
    hours->addWidget(new QLabel(QStringLiteral("\u2013"), GroupBox_Eingaben));
    hours->addWidget(Edit_Bis);
    hours->addWidget(new QLabel(QStringLiteral("h"), GroupBox_Eingaben));
    hours->addWidget(Combo_Tage);
    hours->addStretch();
    // The operating hours keep an end after their start: moving one moves the other along. A
    // value counts once typed whole (the user leaves the field, presses Enter or pauses), so that
    // typing "12" never passes through 1; the steps of a spell of changes are one step of the
    // selection's history and one calculation of the year.
    hoursTimer_ = new QTimer(this);
    // Restarted by every value change, so one commit follows the last change of a spell.
    hoursTimer_->setSingleShot(true);
    hoursTimer_->setInterval(kHoursPause);
    connect(hoursTimer_, &QTimer::timeout, this, &TFormJahresenergie::CommitPendingHours);
    // After a pause in typing, the focused box interprets its text, which is what makes
    // valueChanged fire with keyboard tracking off.
    auto* typingTimer = new QTimer(this);
    typingTimer->setSingleShot(true);
    typingTimer->setInterval(kHoursPause);
    connect(typingTimer, &QTimer::timeout, this, [this] {
        for (QSpinBox* box : {Edit_Von, Edit_Bis})
            if (box->hasFocus()) box->interpretText();
    });
    for (QSpinBox* box : {Edit_Von, Edit_Bis}) {
        // With tracking off, valueChanged is not emitted for each keystroke, only once the text is
        // interpreted.
        box->setKeyboardTracking(false);
        connect(box, &QSpinBox::textChanged, typingTimer, [this, typingTimer] {
            if (!filling_) typingTimer->start();
        });
        // Leaving the box or pressing Enter commits at once without waiting for the pause.
        connect(box, &QSpinBox::editingFinished, this, [this, box] {
            box->interpretText();
            CommitPendingHours();
        });
    }
    connect(Edit_Von, &QSpinBox::valueChanged, this, [this](int from) {
        if (filling_) return;
        // A start of 23 with an end of 20 moves the end to 24; the blocker keeps the end's handler
        // from pushing the start back.
        if (Edit_Bis->value() <= from) {
            const QSignalBlocker block(Edit_Bis);
            Edit_Bis->setValue(from + 1);
        }
        // Commits only after the pause, so several arrow steps are one commit.
        hoursTimer_->start();
    });
    connect(Edit_Bis, &QSpinBox::valueChanged, this, [this](int to) {
        if (filling_) return;
        // An end of 1 moves the start to 0; to - 1 never leaves the start's range.
        if (Edit_Von->value() >= to) {
            const QSignalBlocker block(Edit_Von);
            Edit_Von->setValue(to - 1);
        }
        hoursTimer_->start();
    });
    // The days take effect at once.
    connect(Combo_Tage, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) InputChanged();
    });
    grid->addWidget(LB_Betriebszeit, 2, 0);
    grid->addLayout(hours, 2, 1, 1, 5);

    LB_Sollwert = label("LB_Sollwert");
    // Limits in degrees Celsius here; ShowInputs converts them for IP units.
    Edit_Sollwert = number("Edit_Sollwert", 1, kSetpointMin, kSetpointMax);
    LB_SollwertEinheit = label("LB_SollwertEinheit");
    LB_Wirkungsgrad = label("LB_Wirkungsgrad");
    // Fan efficiency from 0.2 to 0.9, two decimals.
    Edit_Wirkungsgrad = number("Edit_Wirkungsgrad", 2, 0.2, 0.9);
    LB_Cop = label("LB_Cop");
    Edit_Cop = number("Edit_Cop", 1, 0.5, 20);
    LB_Waermepreis = label("LB_Waermepreis");
    // Prices and investment are plain texts: ReadInputs checks them, and empty means none.
    Edit_Waermepreis = line("Edit_Waermepreis");
    LB_Strompreis = label("LB_Strompreis");
    Edit_Strompreis = line("Edit_Strompreis");
    LB_Investition = label("LB_Investition");
    Edit_Investition = line("Edit_Investition");
    LB_Waehrung = label("LB_Waehrung");
    Edit_Waehrung = line("Edit_Waehrung");
    // The validator is owned by the field it checks.
    Edit_Waehrung->setValidator(new PrintedTextValidator(Edit_Waehrung));
    for (QLineEdit* e : {Edit_Waermepreis, Edit_Strompreis, Edit_Investition})
        e->setAlignment(Qt::AlignRight);
    LB_WaermepreisEinheit = label("LB_WaermepreisEinheit");
    LB_StrompreisEinheit = label("LB_StrompreisEinheit");
    LB_InvestitionEinheit = label("LB_InvestitionEinheit");
    // The money units sit in column 5, beside each price and the investment.
    grid->addWidget(LB_WaermepreisEinheit, 3, 5);
    grid->addWidget(LB_StrompreisEinheit, 4, 5);
    grid->addWidget(LB_InvestitionEinheit, 5, 5);
    grid->addWidget(LB_Sollwert, 3, 0);
    grid->addWidget(Edit_Sollwert, 3, 1);
    grid->addWidget(LB_SollwertEinheit, 3, 2);
    grid->addWidget(LB_Waermepreis, 3, 3);
    grid->addWidget(Edit_Waermepreis, 3, 4);
    grid->addWidget(LB_Wirkungsgrad, 4, 0);
    grid->addWidget(Edit_Wirkungsgrad, 4, 1);
    grid->addWidget(LB_Strompreis, 4, 3);
    grid->addWidget(Edit_Strompreis, 4, 4);
    grid->addWidget(LB_Cop, 5, 0);
    grid->addWidget(Edit_Cop, 5, 1);
    grid->addWidget(LB_Investition, 5, 3);
    grid->addWidget(Edit_Investition, 5, 4);
    grid->addWidget(LB_Waehrung, 6, 3);
    grid->addWidget(Edit_Waehrung, 6, 4);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(5, 1);
    layout->addWidget(GroupBox_Eingaben);

    GroupBox_Ergebnisse = new QGroupBox(this);
    auto* results = new QVBoxLayout(GroupBox_Ergebnisse);
    LB_Meldung = new QLabel(GroupBox_Ergebnisse);
    LB_Meldung->setObjectName(QStringLiteral("LB_Meldung"));
    LB_Meldung->setWordWrap(true);
    // A long message wraps instead of widening the window, drawn in red.
    LB_Meldung->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    LB_Meldung->setStyleSheet(QStringLiteral("color: #b00000"));
    Progress_Jahr = new QProgressBar(GroupBox_Ergebnisse);
    Progress_Jahr->setObjectName(QStringLiteral("Progress_Jahr"));
    // Percent of the year, hidden until a calculation takes long enough to report.
    Progress_Jahr->setRange(0, 100);
    Progress_Jahr->hide();
    Grid_Ergebnisse = new QTableWidget(GroupBox_Ergebnisse);
    Grid_Ergebnisse->setObjectName(QStringLiteral("Grid_Ergebnisse"));
    Grid_Ergebnisse->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The same row height of font height + 4 sets the minimum height below.
    Grid_Ergebnisse->verticalHeader()->setDefaultSectionSize(Grid_Ergebnisse->fontMetrics().height() + 4);
    Grid_Ergebnisse->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Seven rows at the least, so that the window, a title bar and the message of a missing weather
    // file included, fits a screen of 768 lines; the table scrolls. Where the screen has room, every
    // row shows and the plots take what is left.
    Grid_Ergebnisse->setMinimumHeight(7 * (Grid_Ergebnisse->fontMetrics().height() + 4) + 8);
    // The table grows with its rows up to the room it gets.
    Grid_Ergebnisse->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    Grid_Ergebnisse->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    LB_Einsparung = new QLabel(GroupBox_Ergebnisse);
    LB_Einsparung->setObjectName(QStringLiteral("LB_Einsparung"));
    QFont bold = LB_Einsparung->font();
    bold.setBold(true);
    LB_Einsparung->setFont(bold);
    auto* plots = new QHBoxLayout;
    // Each plot is given the function that draws it.
    Plot_Monate = new TAnnualPlot(GroupBox_Ergebnisse, &DrawAnnualMonthBars);
    Plot_Monate->setObjectName(QStringLiteral("Plot_Monate"));
    Plot_Dauerlinie = new TAnnualPlot(GroupBox_Ergebnisse, &DrawAnnualDurationCurve);
    Plot_Dauerlinie->setObjectName(QStringLiteral("Plot_Dauerlinie"));
    plots->addWidget(Plot_Monate);
    plots->addWidget(Plot_Dauerlinie);
    results->addWidget(LB_Meldung);
    results->addWidget(Progress_Jahr);
    results->addWidget(Grid_Ergebnisse);
    results->addWidget(LB_Einsparung);
    // The plots take the height left over.
    results->addLayout(plots, 1);
    layout->addWidget(GroupBox_Ergebnisse, 1);
}

void TFormJahresenergie::SetTexts() {
    const auto colon = [](TextId id) { return LoadText(id) + QLatin1Char(':'); };
    setWindowTitle(LoadText(kTitle));
    SetCaption(Menu_Datei, kFile);
    SetCaption(Menu_Datei_Seitenansicht, kPreview);
    SetCaption(Menu_Datei_Schliessen, kClose);
    // Marks access keys only after every caption is set.
    MarkAccessKeys(*menuBar_);
    GroupBox_Eingaben->setTitle(LoadText(kInputs));
    GroupBox_Ergebnisse->setTitle(LoadText(kResults));
    LB_Wetterdatei->setText(colon(kWeatherFile));
    Button_Durchsuchen->setText(LoadText(kBrowse));
    LB_Betriebszeit->setText(colon(kOperatingHours));
    // The item texts follow their positions: 0 five days, 1 every day.
    Combo_Tage->setItemText(0, LoadText(kMondayToFriday));
    Combo_Tage->setItemText(1, LoadText(kEveryDay));
    LB_Sollwert->setText(colon(kSetpoint));
    LB_Wirkungsgrad->setText(colon(kFanEfficiency));
    LB_Cop->setText(colon(kCoolingCop));
    LB_Waermepreis->setText(colon(kHeatPrice));
    LB_Strompreis->setText(colon(kElectricityPrice));
    LB_Investition->setText(colon(kInvestment));
    LB_Waehrung->setText(colon(kCurrency));
    for (TNumEdit* e : {Edit_Sollwert, Edit_Wirkungsgrad, Edit_Cop})
        e->SetErrorMessage(LoadText(kRangeMessage));
    Edit_Sollwert->SetContent(LoadText(kSetpoint));
    Edit_Wirkungsgrad->SetContent(LoadText(kFanEfficiency));
    Edit_Cop->SetContent(LoadText(kCoolingCop));
}

// Interprets both boxes first, so digits typed but not yet taken count; with no pause pending and
// both hours equal to the stored ones there is nothing to commit.
void TFormJahresenergie::CommitPendingHours() {
    for (QSpinBox* box : {Edit_Von, Edit_Bis})
        box->interpretText();
    if (!hoursTimer_->isActive() && Edit_Von->value() == inputs_.scheduleFrom &&
        Edit_Bis->value() == inputs_.scheduleTo)
        return;
    hoursTimer_->stop();
    InputChanged();
}

void TFormJahresenergie::hideEvent(QHideEvent* event) {
    // Closed while an hour waits for its pause: it is kept all the same.
    if (!filling_) CommitPendingHours();
    QDialog::hideEvent(event);
}

void TFormJahresenergie::done(int result) {
    // Before the fields hide: a spin box that hides forgets what was typed into it.
    if (!filling_) CommitPendingHours();
    QDialog::done(result);
}

void TFormJahresenergie::changeEvent(QEvent* event) {
    // The table and the place also depend on the language, so the results are shown again.
    if (event->type() == QEvent::LanguageChange) {
        SetTexts();
        ShowResults();
    }
    QDialog::changeEvent(event);
}

void TFormJahresenergie::Fill(const CalculatedSelection& calculated,
                              const std::optional<AnnualInputs>& annual, UnitSystem units,
                              const std::filesystem::path& folder) {
    calculated_ = calculated;
    // No annual block starts from default inputs.
    inputs_ = annual.value_or(AnnualInputs{});
    units_ = units;
    folder_ = folder;
    // A weather file is read again when the window opens: it may have changed meanwhile.
    weatherFile_.clear();
    weather_.reset();
    // The fields are written before the first calculation.
    ShowInputs();
    Recalculate();
}

void TFormJahresenergie::ShowInputs() {
    // Set so the setValue and setText calls below commit nothing.
    filling_ = true;
    const auto optional = [](const std::optional<double>& value, int digits) {
        return value ? FormatFixed(*value, digits) : QString();
    };
    Edit_Wetterdatei->setText(QString::fromStdString(inputs_.weather));
    Edit_Von->setValue(inputs_.scheduleFrom);
    Edit_Bis->setValue(inputs_.scheduleTo);
    // Any count but 5 shows every day.
    Combo_Tage->setCurrentIndex(inputs_.scheduleDays == 5 ? 0 : 1);
    const UnitCode temp = UnitChoice(units_, Unit::Celsius, Unit::Fahrenheit);
    // In IP units the limits become Fahrenheit, -20 and 40 degC turning into -4 and 104 degF.
    Edit_Sollwert->SetMinValue(ConvertUnit(Quantity::Temperature, Unit::Celsius, temp, kSetpointMin));
    Edit_Sollwert->SetMaxValue(ConvertUnit(Quantity::Temperature, Unit::Celsius, temp, kSetpointMax));
    Edit_Sollwert->SetValue(ConvertUnit(Quantity::Temperature, Unit::Celsius, temp, inputs_.supplySetpoint));
    LB_SollwertEinheit->setText(units_ == UnitSystem::IP ? QStringLiteral("°F") : QStringLiteral("°C"));
    Edit_Wirkungsgrad->SetValue(inputs_.fanEfficiency);
    Edit_Cop->SetValue(inputs_.coolingCop);
    // Prices with three decimals, the investment without any; none leaves the field empty.
    Edit_Waermepreis->setText(optional(inputs_.heatPrice, 3));
    Edit_Strompreis->setText(optional(inputs_.electricityPrice, 3));
    Edit_Investition->setText(optional(inputs_.investment, 0));
    // What was written, compared in ReadInputs to tell a change from a field left alone.
    shown_ = {Edit_Waermepreis->text(), Edit_Strompreis->text(), Edit_Investition->text(),
              Edit_Sollwert->Value(),   Edit_Wirkungsgrad->Value(), Edit_Cop->Value()};
    Edit_Waehrung->setText(QString::fromStdString(inputs_.currency));
    ShowMoneyUnits();
    // So leaving a field untouched after filling commits nothing.
    for (QLineEdit* e :
         {Edit_Wetterdatei, Edit_Waermepreis, Edit_Strompreis, Edit_Investition, Edit_Waehrung})
        e->setModified(false);
    filling_ = false;
}

bool TFormJahresenergie::ReadInputs() {
    // A copy of the stored inputs: fields left as shown keep these values.
    AnnualInputs in = inputs_;
    // An optional number: empty for none, else a number in its range.
    const auto optional = [](QLineEdit* field, const QString& shown, const QString& what, double max,
                             std::optional<double>& value) {
        // As shown, the field keeps the value it was given, not its rounded text.
        if (field->text() == shown) return true;
        const QString text = field->text().trimmed();
        // An emptied field removes the value.
        if (text.isEmpty()) {
            value.reset();
            return true;
        }
        const std::optional<double> number = TryTextToNumber(text);
        // A heat price of 1500 fails the limit of 1000 and shows the range 0 to 1000 with the
        // field's name as caption.
        if (number && *number >= 0 && *number <= max) {
            value = number;
            return true;
        }
        ShowMessageBox(FormatText(LoadText(kRangeMessage), {FormatGeneral(0), FormatGeneral(max)}), what,
                       MessageKind::Warning);
        field->setFocus();
        return false;
    };
    // The first field that fails stops the reading, and inputs_ stays as it was.
    if (!optional(Edit_Waermepreis, shown_.heatPrice, LoadText(kHeatPrice), kPriceMax, in.heatPrice) ||
        !optional(Edit_Strompreis, shown_.electricityPrice, LoadText(kElectricityPrice), kPriceMax,
                  in.electricityPrice) ||
        !optional(Edit_Investition, shown_.investment, LoadText(kInvestment), kInvestmentMax, in.investment))
        return false;
    in.weather = Edit_Wetterdatei->text().trimmed().toStdString();
    in.scheduleFrom = Edit_Von->value();
    in.scheduleTo = Edit_Bis->value();
    // Index 0 means five days, anything else seven.
    in.scheduleDays = Combo_Tage->currentIndex() == 0 ? 5 : 7;
    const UnitCode temp = UnitChoice(units_, Unit::Celsius, Unit::Fahrenheit);
    // Read only when changed, so converting to Fahrenheit and back never shifts the stored value;
    // the result is clamped to -20 to 40 degC.
    if (Edit_Sollwert->Value() != shown_.setpoint)
        in.supplySetpoint =
            std::clamp(ConvertUnit(Quantity::Temperature, temp, Unit::Celsius, Edit_Sollwert->Value()),
                       kSetpointMin, kSetpointMax);
    if (Edit_Wirkungsgrad->Value() != shown_.fanEfficiency) in.fanEfficiency = Edit_Wirkungsgrad->Value();
    if (Edit_Cop->Value() != shown_.coolingCop) in.coolingCop = Edit_Cop->Value();
    in.currency = Edit_Waehrung->text().trimmed().toStdString();
    // Only a complete reading replaces the stored inputs.
    inputs_ = in;
    // The texts and values now shown become the reference for the next change.
    shown_ = {Edit_Waermepreis->text(), Edit_Strompreis->text(), Edit_Investition->text(),
              Edit_Sollwert->Value(),   Edit_Wirkungsgrad->Value(), Edit_Cop->Value()};
    return true;
}

// The owner gets the new inputs before the year is recalculated.
void TFormJahresenergie::InputChanged() {
    if (filling_) return;
    if (!ReadInputs()) return;
    if (commit_) commit_(inputs_);
    ShowMoneyUnits();
    Recalculate();
}

// The currency text heads both prices per kWh and stands alone for the investment.
void TFormJahresenergie::ShowMoneyUnits() {
    const QString currency = QString::fromStdString(inputs_.currency);
    LB_WaermepreisEinheit->setText(currency + QStringLiteral("/kWh"));
    LB_StrompreisEinheit->setText(currency + QStringLiteral("/kWh"));
    LB_InvestitionEinheit->setText(currency);
}

// Clears the results first, so a failure shows a message and no stale figures.
void TFormJahresenergie::Recalculate() {
    results_.reset();
    message_.clear();
    if (inputs_.weather.empty()) {
        message_ = LoadText(kNoWeatherFile);
    } else if (request::WeatherPathOf(inputs_.weather, folder_) != weatherFile_ || !weather_) {
        weatherFile_ = request::WeatherPathOf(inputs_.weather, folder_);
        weather_.reset();
        try {
            weather_ = request::ReadWeatherFile(weatherFile_);
        } catch (const WeatherFileError& e) {
            // On failure weather_ stays empty, and the message explains why.
            message_ = WeatherFileMessage(weatherFile_.string(), e, CurrentLanguage());
        }
    }
    // Calculates only when there is no message and weather data is held.
    if (message_.isEmpty() && weather_) {
        // A year that takes longer than half a second shows how far it is.
        const auto show = [this](std::size_t done, std::size_t total) {
            Progress_Jahr->setFormat(FormatText(LoadText(kProgress), {QStringLiteral("%p")}));
            // Integer percent: 438 hours done of 8760 gives 5.
            Progress_Jahr->setValue(static_cast<int>(done * 100 / total));
            Progress_Jahr->show();
            // Repaints the bar without handling clicks or keys during the calculation.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        QApplication::setOverrideCursor(Qt::WaitCursor);
        results_ = CalculateAnnualEnergy(calculated_, inputs_, *weather_, DelayedProgress(show));
        QApplication::restoreOverrideCursor();
        Progress_Jahr->hide();
    }
    // The page preview is offered only with results.
    Menu_Datei_Seitenansicht->setEnabled(results_.has_value());
    ShowResults();
}

// The page takes the current inputs and units, and empty weather or results when none are held.
AnnualPageValues TFormJahresenergie::PageValues() const {
    CalculatedSelection c = calculated_;
    c.selection.annual = inputs_;
    c.selection.units = units_;
    return AnnualPageValuesOf(c, weather_ ? *weather_ : WeatherYear{},
                              results_ ? *results_ : AnnualResults{});
}

QString TFormJahresenergie::Message() const {
    return message_;
}

void TFormJahresenergie::ShowResults() {
    LB_Meldung->setText(message_);
    LB_Meldung->setVisible(!message_.isEmpty());
    QString place;
    // The place is shown only when the weather held is the file the field names now.
    if (weather_ && weatherFile_ == request::WeatherPathOf(inputs_.weather, folder_)) place = PageValues().location;
    // The file's own words, as long as they are: cut, and nothing in them that acts on the text.
    place = QString::fromStdString(ShownInMessage(place.toStdString(), kShownPlaceChars));
    LB_Standort->setText(place.isEmpty() ? QString() : LoadText(kLocation) + QStringLiteral(": ") + place);
    // Without results the table, the saving line and both plots are cleared.
    if (!results_) {
        Grid_Ergebnisse->clear();
        Grid_Ergebnisse->setRowCount(0);
        Grid_Ergebnisse->setColumnCount(0);
        LB_Einsparung->clear();
        Plot_Monate->SetValues(std::nullopt);
        Plot_Dauerlinie->SetValues(std::nullopt);
        return;
    }
    const AnnualPageValues values = PageValues();
    const AnnualTable t = AnnualTableOf(*results_, inputs_, units_, ProgramSeparators(), CurrentLanguage());
    Grid_Ergebnisse->clear();
    Grid_Ergebnisse->setRowCount(static_cast<int>(t.rows.size()));
    // Column 0 holds each row's unit and columns 1 to 13 its thirteen cells, the last in bold.
    Grid_Ergebnisse->setColumnCount(14);
    QStringList columns{QString()};
    for (const QString& c : t.columns)
        columns << c;
    Grid_Ergebnisse->setHorizontalHeaderLabels(columns);
    QStringList rows;
    for (std::size_t r = 0; r < t.rows.size(); ++r)
        rows << t.labels[r];
    Grid_Ergebnisse->setVerticalHeaderLabels(rows);
    QFont bold = Grid_Ergebnisse->font();
    bold.setBold(true);
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const int row = static_cast<int>(r);
        Grid_Ergebnisse->setItem(row, 0, new QTableWidgetItem(t.units[r]));
        for (int m = 0; m < 13; ++m) {
            auto* item = new QTableWidgetItem(t.cells[r][static_cast<std::size_t>(m)]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (m == 12) item->setFont(bold);
            Grid_Ergebnisse->setItem(row, m + 1, item);
        }
    }
    // From its first row, whatever the table showed before.
    Grid_Ergebnisse->scrollToTop();
    LB_Einsparung->setText(AnnualSavingText(values));
    Plot_Monate->SetValues(values);
    Plot_Dauerlinie->SetValues(values);
}

// Starts in the folder of the current path, if any, and accepts only an existing file.
void TFormJahresenergie::Button_DurchsuchenClick() {
    QFileDialog dialog(this, LoadText(kWeatherFile));
    dialog.setObjectName(QStringLiteral("WeatherFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {LoadText(kWeatherFiles) + QStringLiteral(" (*.epw *.EPW)"), QStringLiteral("* (*)")});
    const QFileInfo current(Edit_Wetterdatei->text());
    if (!Edit_Wetterdatei->text().isEmpty()) dialog.setDirectory(current.absolutePath());
    if (RunModal(dialog) != QDialog::Accepted) return;
    const QString path = dialog.selectedFiles().value(0);
    // No file chosen leaves everything as it was.
    if (path.isEmpty()) return;
    Edit_Wetterdatei->setText(path);
    // Chosen again, the file is read again.
    weather_.reset();
    // Reads every field, so the new path is committed and read.
    InputChanged();
}

void TFormJahresenergie::Menu_Datei_SeitenansichtClick() {
    // Hours still waiting are committed first, so the page shows them.
    CommitPendingHours();
    if (!results_ || !showPages_) return;
    // The page values are captured by value when the preview is asked for.
    showPages_({[values = PageValues()](PageCanvas& canvas, int) { DrawAnnualPage(canvas, values); }});
}

} // namespace velmarsund
