/*
 * Shows the air leakage of a rotary exchanger in a dialog: a schematic with pressures, flows and
 * purge flows placed over pictures, fan and purge-sector choices below it, and an optional details
 * table. Entering a pressure or changing a choice runs Recalculate. Recalculate reads the fields
 * and combo boxes into choices_, gets view_ from CalculateLeakageView and shows it through
 * ShowView. ShowView then applies SetDetails, which also picks the rotor picture. Fill sets the
 * selection to work on, SetChoices restores stored choices, and SetUnitSystem converts the
 * committed pressures. The page preview draws from the same view_ and choices_.
 */
#include "form_rot_leakage.h"

#include "convert_unit.h"
#include "leakage_page.h"
#include "menu_keys.h"
#include "message_box.h"
#include "num_edit.h"
#include "page_pictures.h"
#include "text_table.h"
#include "version_text.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include <cmath>

namespace velmarsund {

// The schematic: the pictures of the leakage page and the window's labels over them, all placed
// by the page's coordinates, scaled to the widget.
class TLeakageSchematic : public QWidget {
public:
    // The widget fills its own background, so the transparent parts of the pictures show white.
    explicit TLeakageSchematic(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Schematic"));
        setMinimumSize(620, 275);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }

    // One child widget with its anchor in page units; Layout turns it into pixels on each resize
    // and each Move.
    struct Placed {
        QWidget* widget;
        QPointF at; // page units: the text's top at the anchor
        Qt::Alignment align;
        int width;  // page units
    };

    // Only records the placement; the widget gets its geometry at the next Layout. Placing a
    // widget twice keeps both entries, and Layout applies them in order, so the later one holds.
    void Place(QWidget* widget, QPointF at, Qt::Alignment align, int width = 330)
    {
        placed_.push_back({widget, at, align, width});
    }
    // Changes every entry of the widget and lays out at once, because no resize follows a move.
    void Move(QWidget* widget, QPointF at)
    {
        for (Placed& p : placed_)
            if (p.widget == widget) p.at = at;
        Layout();
    }
    // update() only schedules a repaint; the placed labels keep their geometry.
    void SetPictures(int rotor, bool fan1Draws, bool fan2Draws)
    {
        rotor_ = rotor;
        fan1Draws_ = fan1Draws;
        fan2Draws_ = fan2Draws;
        update();
    }
    // One scale for both axes, so the whole page area fits: a 850 x 370 widget gives min(0.5, 0.5)
    // = 0.5, and a wider widget is limited by its height.
    double Scale() const { return std::min(width() / kWidth, height() / kHeight); }

protected:
    void resizeEvent(QResizeEvent*) override { Layout(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Centre offset, then scale, then page origin (kLeft, kTop) to zero: the same mapping
        // Layout uses, so pictures and labels line up.
        painter.translate(Origin());
        painter.scale(Scale(), Scale());
        painter.translate(-kLeft, -kTop);
        painter.setPen(QPen(Qt::black, 3));
        painter.drawRect(Box(350, 1189, 990, 1214));
        painter.drawRect(Box(1202, 1189, 1836, 1214));
        const auto picture = [&](int id, const QRectF& rect) {
            // An id with no renderer draws nothing.
            if (QSvgRenderer* renderer = PagePictureRenderer(id)) renderer->render(&painter, rect);
        };
        picture(rotor_, Box(950, 850, 1242, 1550));
        // A fan that draws stands after the rotor in its stream and a fan that blows stands before
        // it: the supply fan right or left, the exhaust fan the other way round.
        picture(LeakagePicture::FanSupply, fan1Draws_ ? Box(1696, 900, 1836, 1034) : Box(350, 900, 490, 1034));
        picture(LeakagePicture::FanExhaust, fan2Draws_ ? Box(350, 1366, 490, 1500) : Box(1696, 1366, 1836, 1500));
        picture(LeakagePicture::OutsideAir, Box(530, 900, 666, 966));
        picture(LeakagePicture::SupplyAir, Box(1516, 900, 1652, 966));
        picture(LeakagePicture::ExtractAir, Box(1516, 1434, 1652, 1500));
        picture(LeakagePicture::ExhaustAir, Box(530, 1434, 666, 1500));
    }

private:
    // The page area shown, in page units: x 250..1950 and y 830..1570.
    static constexpr double kLeft = 250, kTop = 830, kWidth = 1700, kHeight = 740;
    static QRectF Box(double l, double t, double r, double b) { return {QPointF(l, t), QPointF(r, b)}; }
    QPointF Origin() const
    {
        const double s = Scale();
        return {(width() - kWidth * s) / 2, (height() - kHeight * s) / 2};
    }
    void Layout()
    {
        const double s = Scale();
        const QPointF origin = Origin();
        QFont font = this->font();
        // At scale 0.5 the font is lround(15.5) = 16 px and a line is 20 + 4 = 24 px high; the
        // font never goes below 9 px.
        font.setPixelSize(std::max(9, static_cast<int>(std::lround(31 * s))));
        const int lineHeight = static_cast<int>(std::lround(40 * s)) + 4;
        for (const Placed& p : placed_) {
            const double x = origin.x() + (p.at.x() - kLeft) * s;
            const double y = origin.y() + (p.at.y() - kTop) * s;
            const int w = static_cast<int>(std::lround(p.width * s));
            double left = x;
            // Right alignment puts the anchor at the box's right edge and centre alignment at its
            // middle; left alignment keeps the anchor at the left edge.
            if (p.align & Qt::AlignRight) left = x - w;
            if (p.align & Qt::AlignHCenter) left = x - w / 2.0;
            if (auto* label = qobject_cast<QLabel*>(p.widget)) {
                QFont f = font;
                // Each label keeps its own italic setting, so the four section names set italic in
                // CreateSchematic stay italic after every rescale.
                f.setItalic(label->font().italic());
                label->setFont(f);
                label->setAlignment(p.align | Qt::AlignTop);
                label->setGeometry(static_cast<int>(left), static_cast<int>(y), w, lineHeight);
            } else {
                // Widgets that are not labels (the pressure entries) start 2 px higher and are 2
                // px taller than a label's box.
                p.widget->setGeometry(static_cast<int>(left), static_cast<int>(y) - 2, w, lineHeight + 2);
            }
        }
    }

    std::vector<Placed> placed_;
    int rotor_ = LeakagePicture::RotorPlain;
    bool fan1Draws_ = true;
    bool fan2Draws_ = true;
};

namespace {

constexpr TextId kCaption = 396;
constexpr TextId kPressureTooHigh = 542;
constexpr TextId kErrorCaption = 104;
constexpr TextId kRangeMessage = 105;

// The rows of the details: leakage through the rim gap, through the separating seal, carry-over.
constexpr TextId kDetailRows[3] = {650, 651, 652};

// The object name matters: ShowView finds the unit copies by their names.
QLabel* NewLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// Where an entered pressure stands: at the section after the rotor for a fan that draws, before
// it for one that blows.
QPointF EntryPlace(int stream, int fan)
{
    // Stream 1 entries sit on the upper row (y 980) and stream 2 entries on the lower row (y
    // 1340). A drawing fan puts the entry at the anchor of LB_p_12 (1590, 980) or LB_p_22 (600,
    // 1340).
    if (stream == 1) return fan == Fan::DrawThrough ? QPointF(1590, 980) : QPointF(600, 980);
    return fan == Fan::DrawThrough ? QPointF(600, 1340) : QPointF(1590, 1340);
}

} // namespace

// The order of calls matters. Menus and widgets must exist before SetTexts fills them.
// SetUnitSystem sets the entries' limits and digits and recalculates. FanChange then places the
// entries to match the combo boxes.
TFormRotLeakage::TFormRotLeakage(QWidget* parent, std::function<void(const PageList&)> showPages)
    : QDialog(parent), showPages_(std::move(showPages))
{
    setObjectName(QStringLiteral("FormRotLeakage"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setMinimumSize(640, 480);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    CreateMenus();
    layout->setMenuBar(menuBar_);
    CreateSchematic();
    layout->addWidget(schematic_, 1);
    CreateControls();
    SetTexts();
    SetUnitSystem(UnitSystem::SI);
    SetDetails(false);
    FanChange();
}

TFormRotLeakage::~TFormRotLeakage() = default;

void TFormRotLeakage::CreateMenus()
{
    menuBar_ = new QMenuBar(this);
    Menu_Datei = menuBar_->addMenu(QString());
    Menu_Datei_Seitenansicht = Menu_Datei->addAction(QString(), this, &TFormRotLeakage::Menu_Datei_SeitenansichtClick);
    Menu_Datei_Seitenansicht->setObjectName(QStringLiteral("Menu_Datei_Seitenansicht"));
    // Closing accepts the dialog.
    Menu_Datei_Schliessen = Menu_Datei->addAction(QString(), this, &QDialog::accept);
    Menu_Datei_Schliessen->setObjectName(QStringLiteral("Menu_Datei_Schliessen"));
    Menu_Details = menuBar_->addMenu(QString());
    Menu_Details_anzeigen = Menu_Details->addAction(QString(), this, &TFormRotLeakage::Menu_Details_anzeigenClick);
    Menu_Details_anzeigen->setObjectName(QStringLiteral("Menu_Details_anzeigen"));
    Menu_Details_verbergen = Menu_Details->addAction(QString(), this, &TFormRotLeakage::Menu_Details_verbergenClick);
    Menu_Details_verbergen->setObjectName(QStringLiteral("Menu_Details_verbergen"));
    // Show and hide are both checkable; SetDetails keeps one checked and the other unchecked.
    for (QAction* item : {Menu_Details_anzeigen, Menu_Details_verbergen}) item->setCheckable(true);
    AddFirstMenuKey(*this, *menuBar_);
}

// Creates every label and entry on the schematic and registers its anchor; none gets a pixel
// geometry before the first Layout.
void TFormRotLeakage::CreateSchematic()
{
    schematic_ = new TLeakageSchematic(this);
    // The default width is 330 page units.
    const auto value = [this](const char* name, QPointF at, Qt::Alignment align) {
        QLabel* label = NewLabel(name, schematic_);
        schematic_->Place(label, at, align);
        return label;
    };
    const Qt::Alignment right = Qt::AlignRight;
    const Qt::Alignment centre = Qt::AlignHCenter;
    const Qt::Alignment left = Qt::AlignLeft;
    // Values end at their anchor, right-aligned, and the unit labels start 10 units further right
    // (610 after 600), so number and unit meet there.
    LB_p_11 = value("LB_p_11", {600, 980}, right);
    LB_SVol11 = value("LB_SVol11", {600, 1030}, right);
    LB_p_12 = value("LB_p_12", {1590, 980}, right);
    LB_SVol12 = value("LB_SVol12", {1590, 1030}, right);
    LB_p_22 = value("LB_p_22", {600, 1340}, right);
    LB_SVol22 = value("LB_SVol22", {600, 1390}, right);
    LB_p_21 = value("LB_p_21", {1590, 1340}, right);
    LB_Svol21 = value("LB_Svol21", {1590, 1390}, right);
    LB_Spuelluft_AU = value("LB_Spuelluft_AU", {930, 1147}, right);
    LB_Spuelluft_FO = value("LB_Spuelluft_FO", {930, 1213}, right);
    // A second, 600-unit-wide entry for the same label; Layout applies it after the 330-unit one,
    // so the wider box holds.
    schematic_->Place(LB_Spuelluft_FO, {930, 1213}, right, 600);
    LB_dpS1 = value("LB_dpS1", {1096, 935}, centre);
    LB_dpS2 = value("LB_dpS2", {1096, 1425}, centre);
    // The names OACF and EATR end 10 units left of the point where their values start.
    auto* oacf = new QLabel(QStringLiteral("OACF ="), schematic_);
    schematic_->Place(oacf, {590, 1100}, right, 200);
    LB_OACF = value("LB_OACF", {600, 1100}, left);
    auto* eatr = new QLabel(QStringLiteral("EATR ="), schematic_);
    schematic_->Place(eatr, {1580, 1100}, right, 200);
    LB_EATR = value("LB_EATR", {1590, 1100}, left);
    for (QLabel* name : {LB_Aussenluft = value("LB_Aussenluft", {598, 860}, centre),
                         LB_Fortluft = value("LB_Fortluft", {598, 1520}, centre),
                         LB_Zuluft = value("LB_Zuluft", {1584, 860}, centre),
                         LB_Abluft = value("LB_Abluft", {1584, 1520}, centre)}) {
        QFont italic = name->font();
        italic.setItalic(true);
        name->setFont(italic);
    }
    Label9 = value("Label9", {610, 980}, left);
    Label11 = value("Label11", {610, 1030}, left);
    // Unit copies for the other three sections have no member; ShowView finds them by object name.
    for (QPointF at : {QPointF(1600, 980), QPointF(610, 1340), QPointF(1600, 1340)})
        value("Label9_Copy", at, left);
    for (QPointF at : {QPointF(1600, 1030), QPointF(610, 1390), QPointF(1600, 1390)})
        value("Label11_Copy", at, left);

    // Every entry recalculates on OnCalculate. Both entries start at the drawing-fan places, and
    // PlaceEntries moves them to match the fans.
    const auto entry = [this](const char* name) {
        auto* field = new TNumEdit(schematic_);
        field->setObjectName(QLatin1String(name));
        field->SetFormat(NumberFormat::Fixed);
        field->SetValidation(true);
        field->setAlignment(Qt::AlignRight);
        connect(field, &TNumEdit::OnCalculate, this, &TFormRotLeakage::Recalculate);
        return field;
    };
    Edit_p_1 = entry("Edit_p_1");
    Edit_p_2 = entry("Edit_p_2");
    schematic_->Place(Edit_p_1, EntryPlace(1, Fan::DrawThrough), right, 125);
    schematic_->Place(Edit_p_2, EntryPlace(2, Fan::DrawThrough), right, 125);
}

// Puts the fan and purge choices, the warning, the details box and the line for all flows in a
// grid under the schematic. The static_cast at the end needs the constructor's QVBoxLayout to be
// the dialog's layout already.
void TFormRotLeakage::CreateControls()
{
    auto* controls = new QGridLayout;
    GroupBox_Ventilator = new QGroupBox(this);
    GroupBox_Ventilator->setObjectName(QStringLiteral("GroupBox_Ventilator"));
    auto* fans = new QGridLayout(GroupBox_Ventilator);
    LB_AUZU = NewLabel("LB_AUZU", GroupBox_Ventilator);
    LB_ABFO = NewLabel("LB_ABFO", GroupBox_Ventilator);
    const auto fanList = [this](const char* name) {
        auto* combo = new QComboBox(GroupBox_Ventilator);
        combo->setObjectName(QLatin1String(name));
        // Two empty items that SetTexts fills; FanChange reads index 1 as blowing and any other
        // index as drawing.
        combo->addItems({QString(), QString()});
        connect(combo, &QComboBox::currentIndexChanged, this, &TFormRotLeakage::FanChange);
        return combo;
    };
    ComboBox_Ventilator_AUZU = fanList("ComboBox_Ventilator_AUZU");
    ComboBox_Ventilator_ABFO = fanList("ComboBox_Ventilator_ABFO");
    fans->addWidget(LB_AUZU, 0, 0);
    fans->addWidget(ComboBox_Ventilator_AUZU, 0, 1);
    fans->addWidget(LB_ABFO, 1, 0);
    fans->addWidget(ComboBox_Ventilator_ABFO, 1, 1);
    controls->addWidget(GroupBox_Ventilator, 0, 0, 2, 1);

    LB_Spuelkammer = NewLabel("LB_Spuelkammer", this);
    ComboBox_Spuelkammer = new QComboBox(this);
    ComboBox_Spuelkammer->setObjectName(QStringLiteral("ComboBox_Spuelkammer"));
    // Three empty items that SetTexts names; ShowView treats index 0 as having no purge flows.
    ComboBox_Spuelkammer->addItems({QString(), QString(), QString()});
    connect(ComboBox_Spuelkammer, &QComboBox::currentIndexChanged, this, &TFormRotLeakage::PurgeChange);
    auto* purge = new QHBoxLayout;
    purge->addWidget(LB_Spuelkammer);
    purge->addWidget(ComboBox_Spuelkammer, 1);
    controls->addLayout(purge, 0, 1);
    controls->setColumnStretch(1, 1);

    LB_SpuelkammerFunktion = NewLabel("LB_SpuelkammerFunktion", this);
    // The purge warning is drawn in red; ShowView shows it only when view_.purgeWarning is set.
    QPalette warning = LB_SpuelkammerFunktion->palette();
    warning.setColor(QPalette::WindowText, QColor(192, 0, 0));
    LB_SpuelkammerFunktion->setPalette(warning);
    LB_SpuelkammerFunktion->setWordWrap(true);
    controls->addWidget(LB_SpuelkammerFunktion, 1, 1);
    LB_AlleLuftmengen = NewLabel("LB_AlleLuftmengen", this);
    // Row 3, under the details box, which takes row 2.
    controls->addWidget(LB_AlleLuftmengen, 3, 0, 1, 2);

    // The individual flows, each under its section and beside what it is: on the picture they
    // stood unnamed and ran into the purge flows.
    GroupBox_Details = new QGroupBox(this);
    GroupBox_Details->setObjectName(QStringLiteral("GroupBox_Details"));
    auto* details = new QGridLayout(GroupBox_Details);
    details->setHorizontalSpacing(16);
    for (int column = 0; column < 4; ++column) {
        // Column headers 1..4 take the four section names; column 0 holds the row names.
        detailSections_[static_cast<std::size_t>(column)] = NewLabel("LB_Details_Section", GroupBox_Details);
        detailSections_[static_cast<std::size_t>(column)]->setAlignment(Qt::AlignRight);
        details->addWidget(detailSections_[static_cast<std::size_t>(column)], 0, column + 1);
    }
    // Columns by the section the flow leaves: outside air, supply air, return air, exhaust air.
    const std::array<std::array<QLabel**, 4>, 3> rows{{
        {&LB_SL_Geh_AU, &LB_SL_Geh_ZU, &LB_SL_Geh_AB, &LB_SL_Geh_FO},
        {&LB_SL_AU_FO, &LB_SL_ZU_AB, &LB_SL_AB_ZU, &LB_SL_FO_AU},
        {&LB_CO_AU_FO, &LB_CO_ZU_AB, &LB_CO_AB_ZU, &LB_CO_FO_AU},
    }};
    // Matches rows entry by entry, so each member gets the object name of its own field.
    static constexpr const char* kNames[3][4] = {
        {"LB_SL_Geh_AU", "LB_SL_Geh_ZU", "LB_SL_Geh_AB", "LB_SL_Geh_FO"},
        {"LB_SL_AU_FO", "LB_SL_ZU_AB", "LB_SL_AB_ZU", "LB_SL_FO_AU"},
        {"LB_CO_AU_FO", "LB_CO_ZU_AB", "LB_CO_AB_ZU", "LB_CO_FO_AU"},
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        detailRows_[row] = NewLabel("LB_Details_Row", GroupBox_Details);
        details->addWidget(detailRows_[row], static_cast<int>(row) + 1, 0);
        for (std::size_t column = 0; column < 4; ++column) {
            QLabel* value = NewLabel(kNames[row][column], GroupBox_Details);
            value->setAlignment(Qt::AlignRight);
            *rows[row][column] = value;
            details->addWidget(value, static_cast<int>(row) + 1, static_cast<int>(column) + 1);
        }
    }
    // Only the name column stretches, so the values stay packed at the right.
    details->setColumnStretch(0, 1);
    controls->addWidget(GroupBox_Details, 2, 0, 1, 2);

    // The season buttons carry the season names, hidden: only the winter case is calculated.
    Button_Winter = new QPushButton(this);
    Button_Winter->setObjectName(QStringLiteral("Button_Winter"));
    Button_Sommer = new QPushButton(this);
    Button_Sommer->setObjectName(QStringLiteral("Button_Sommer"));
    // Both buttons stay hidden; Fill still sets their texts.
    Button_Winter->hide();
    Button_Sommer->hide();
    // No default button: Enter in a field commits it and presses nothing.
    for (QPushButton* b : {Button_Winter, Button_Sommer}) b->setAutoDefault(false);
    static_cast<QVBoxLayout*>(layout())->addLayout(controls);
}

// Runs again on every language change, so it only sets texts and never creates widgets.
void TFormRotLeakage::SetTexts()
{
    setWindowTitle(LoadText(kCaption));
    SetCaption(Menu_Datei, 145);
    SetCaption(Menu_Datei_Seitenansicht, 401);
    SetCaption(Menu_Datei_Schliessen, 151);
    SetCaption(Menu_Details, 534);
    SetCaption(Menu_Details_anzeigen, 535);
    SetCaption(Menu_Details_verbergen, 536);
    MarkAccessKeys(*menuBar_);
    GroupBox_Details->setTitle(LoadText(534));
    for (std::size_t row = 0; row < detailRows_.size(); ++row)
        detailRows_[row]->setText(LoadText(kDetailRows[row]));
    const LeakageCaptions c = CurrentLeakageCaptions();
    LB_Aussenluft->setText(c.outsideAir);
    LB_Zuluft->setText(c.supplyAir);
    LB_Abluft->setText(c.extractAir);
    LB_Fortluft->setText(c.exhaustAir);
    const std::array<QString, 4> sections{c.outsideAir, c.supplyAir, c.extractAir, c.exhaustAir};
    for (std::size_t column = 0; column < sections.size(); ++column)
        detailSections_[column]->setText(sections[column]);
    GroupBox_Ventilator->setTitle(c.fanGroup);
    LB_AUZU->setText(c.stream1);
    LB_ABFO->setText(c.stream2);
    for (QComboBox* combo : {ComboBox_Ventilator_AUZU, ComboBox_Ventilator_ABFO})
        for (int i = 0; i < 2; ++i) combo->setItemText(i, c.fanItems[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 3; ++i) ComboBox_Spuelkammer->setItemText(i, c.purgeItems[static_cast<std::size_t>(i)]);
    LB_Spuelkammer->setText(c.purgeSector);
    LB_SpuelkammerFunktion->setText(c.purgeWarning);
    for (TNumEdit* field : {Edit_p_1, Edit_p_2}) field->SetErrorMessage(LoadText(kRangeMessage));
}

void TFormRotLeakage::changeEvent(QEvent* event)
{
    // ShowView applies view_ to the labels again; view_ itself is not recalculated here.
    if (event->type() == QEvent::LanguageChange) {
        SetTexts();
        ShowView();
    }
    QDialog::changeEvent(event);
}

// Converts the pressures in choices_ (the values of the last Recalculate, not the fields' current
// text) from units_ to system. units_ must still hold the old system at that point, so it changes
// only afterwards, and Recalculate then reads the converted values back.
void TFormRotLeakage::SetUnitSystem(UnitSystem system)
{
    // The entered pressures as last committed, in the new unit.
    const double p1 = ConvertPressure(choices_.pressure1, units_, system);
    const double p2 = ConvertPressure(choices_.pressure2, units_, system);
    // The limit is symmetric: each entry accepts values from -limit to +limit in the new unit.
    const double limit = PressureLimit(system);
    for (TNumEdit* field : {Edit_p_1, Edit_p_2}) {
        field->SetMinValue(-limit);
        field->SetMaxValue(limit);
        field->SetDigits(UnitChoice(system, 0, 2));
    }
    Edit_p_1->SetValue(p1);
    Edit_p_2->SetValue(p2);
    units_ = system;
    Recalculate();
}

void TFormRotLeakage::SetChoices(const LeakageChoices& choices, UnitSystem system)
{
    // Signals are blocked so that setting the combo boxes runs neither FanChange nor PurgeChange,
    // which would overwrite choices_ from half-set fields.
    for (QComboBox* combo : {ComboBox_Ventilator_AUZU, ComboBox_Ventilator_ABFO, ComboBox_Spuelkammer}) combo->blockSignals(true);
    ComboBox_Ventilator_AUZU->setCurrentIndex(choices.fan1 == Fan::BlowThrough ? 1 : 0);
    ComboBox_Ventilator_ABFO->setCurrentIndex(choices.fan2 == Fan::BlowThrough ? 1 : 0);
    ComboBox_Spuelkammer->setCurrentIndex(choices.purgeSector);
    for (QComboBox* combo : {ComboBox_Ventilator_AUZU, ComboBox_Ventilator_ABFO, ComboBox_Spuelkammer}) combo->blockSignals(false);
    const double limit = PressureLimit(system);
    for (TNumEdit* field : {Edit_p_1, Edit_p_2}) {
        field->SetMinValue(-limit);
        field->SetMaxValue(limit);
        field->SetDigits(UnitChoice(system, 0, 2));
    }
    units_ = system;
    choices_ = choices;
    // The stored pressures are taken as given in system, with no conversion and no sign change for
    // the fans.
    Edit_p_1->SetValue(choices.pressure1);
    Edit_p_2->SetValue(choices.pressure2);
    SetDetails(choices.details);
    // SetChoices itself does not call Recalculate; view_ changes only at the next recalculation.
    PlaceEntries();
}

void TFormRotLeakage::Fill(const LeakageSelection& selection, const QString& designation,
                           const QString& winterCaption, const QString& summerCaption)
{
    selection_ = selection;
    designation_ = designation;
    Button_Winter->setText(winterCaption);
    Button_Sommer->setText(summerCaption);
    SetTexts();
    FanChange(); // as on activation: entries placed, signs by the fans, recalculated
}

// Reads both fans, gives each entry the sign SignedForFan chooses for its fan, moves the entries
// and recalculates.
void TFormRotLeakage::FanChange()
{
    choices_.fan1 = ComboBox_Ventilator_AUZU->currentIndex() == 1 ? Fan::BlowThrough : Fan::DrawThrough;
    choices_.fan2 = ComboBox_Ventilator_ABFO->currentIndex() == 1 ? Fan::BlowThrough : Fan::DrawThrough;
    Edit_p_1->SetValue(SignedForFan(Edit_p_1->Value(), choices_.fan1));
    Edit_p_2->SetValue(SignedForFan(Edit_p_2->Value(), choices_.fan2));
    PlaceEntries();
    Recalculate();
}

void TFormRotLeakage::PlaceEntries()
{
    schematic_->Move(Edit_p_1, EntryPlace(1, choices_.fan1));
    schematic_->Move(Edit_p_2, EntryPlace(2, choices_.fan2));
    // The entry stands where its section's pressure would: that label gives way.
    LB_p_12->setVisible(choices_.fan1 != Fan::DrawThrough);
    // One label of each pair is visible at a time: a drawing supply fan hides LB_p_12, where
    // Edit_p_1 now stands, and shows LB_p_11.
    LB_p_11->setVisible(choices_.fan1 == Fan::DrawThrough);
    LB_p_22->setVisible(choices_.fan2 != Fan::DrawThrough);
    LB_p_21->setVisible(choices_.fan2 == Fan::DrawThrough);
}

void TFormRotLeakage::PurgeChange() { Recalculate(); }

// Runs from ShowView on every recalculation as well as from the menu. The resize happens only when
// the box's visibility really changes, so repeated calls do not grow the window.
void TFormRotLeakage::SetDetails(bool on)
{
    choices_.details = on;
    Menu_Details_anzeigen->setChecked(on);
    Menu_Details_verbergen->setChecked(!on);
    // The window grows by the details box, so that the picture keeps its room, and gives the room
    // back when they are hidden again; it grows at least to what the details need beside it.
    if (on != GroupBox_Details->isVisibleTo(this)) {
        // Measured before the box is hidden, while it still reports its size hint; the layout
        // spacing is added.
        const int extra = GroupBox_Details->sizeHint().height() + (layout() ? layout()->spacing() : 0);
        GroupBox_Details->setVisible(on);
        // Updates the layout's minimum size before the resize below uses it.
        if (layout()) layout()->activate();
        if (on)
            resize(QSize(width(), height() + extra).expandedTo(layout() ? layout()->minimumSize() : QSize()));
        else
            resize(width(), std::max(minimumHeight(), height() - extra));
    }
    for (QLabel* label : {LB_SL_Geh_AU, LB_SL_Geh_ZU, LB_SL_Geh_AB, LB_SL_Geh_FO, LB_SL_AU_FO, LB_SL_FO_AU, LB_SL_ZU_AB,
                          LB_SL_AB_ZU, LB_CO_AU_FO, LB_CO_FO_AU, LB_CO_ZU_AB, LB_CO_AB_ZU})
        label->setVisible(on);
    // The rotor picture depends on the purge sector and on the details; each fan picture depends
    // on whether that fan draws.
    schematic_->SetPictures(LeakageRotorPicture(choices_.purgeSector, on), choices_.fan1 == Fan::DrawThrough,
                            choices_.fan2 == Fan::DrawThrough);
}

void TFormRotLeakage::Recalculate()
{
    // Reads the two fields in order: if only the second one fails, pressure1 already holds its new
    // value.
    try {
        choices_.pressure1 = Edit_p_1->Value();
        choices_.pressure2 = Edit_p_2->Value();
    } catch (const std::exception&) {
        // a text that is no number has been reported; the last values stay
    }
    choices_.purgeSector = ComboBox_Spuelkammer->currentIndex();
    // The whole result, texts and flags included, comes from CalculateLeakageView; this dialog
    // only shows it.
    view_ = CalculateLeakageView(selection_, choices_, units_);
    ShowView();
    // The message comes after ShowView, so the new values are already in the window behind it.
    if (view_.pressureTooHigh)
        ShowMessageBox(LoadText(kPressureTooHigh), LoadText(kErrorCaption), MessageKind::Error);
}

// Pairs each label with the LeakageTexts member it shows; ShowView applies them through .* so that
// a new value needs only one pair here.
std::vector<std::pair<QLabel*, QString LeakageTexts::*>> TFormRotLeakage::ValueLabels() const
{
    return {{LB_dpS1, &LeakageTexts::dpS1},         {LB_dpS2, &LeakageTexts::dpS2},
            {LB_p_11, &LeakageTexts::p11},          {LB_p_12, &LeakageTexts::p12},
            {LB_p_21, &LeakageTexts::p21},          {LB_p_22, &LeakageTexts::p22},
            {LB_SVol11, &LeakageTexts::svol11},     {LB_SVol12, &LeakageTexts::svol12},
            {LB_Svol21, &LeakageTexts::svol21},     {LB_SVol22, &LeakageTexts::svol22},
            {LB_SL_Geh_AU, &LeakageTexts::rim11},   {LB_SL_Geh_ZU, &LeakageTexts::rim12},
            {LB_SL_Geh_AB, &LeakageTexts::rim21},   {LB_SL_Geh_FO, &LeakageTexts::rim22},
            {LB_SL_AU_FO, &LeakageTexts::seal11},   {LB_SL_FO_AU, &LeakageTexts::seal22},
            {LB_SL_ZU_AB, &LeakageTexts::seal12},   {LB_SL_AB_ZU, &LeakageTexts::seal21},
            {LB_CO_AU_FO, &LeakageTexts::carry11},  {LB_CO_FO_AU, &LeakageTexts::carry22},
            {LB_CO_ZU_AB, &LeakageTexts::carry12},  {LB_CO_AB_ZU, &LeakageTexts::carry21},
            {LB_Spuelluft_AU, &LeakageTexts::purge11}, {LB_Spuelluft_FO, &LeakageTexts::purge22},
            {LB_OACF, &LeakageTexts::oacf},         {LB_EATR, &LeakageTexts::eatr},
            {Label9, &LeakageTexts::pressureUnit},  {Label11, &LeakageTexts::volumeUnit},
            {LB_AlleLuftmengen, &LeakageTexts::allAirVolumes}};
}

void TFormRotLeakage::ShowView()
{
    const LeakageTexts& t = view_.texts;
    for (const auto& [label, text] : ValueLabels()) label->setText(t.*text);
    // The unit copies are found by object name because they have no members.
    for (QLabel* copy : schematic_->findChildren<QLabel*>(QStringLiteral("Label9_Copy"))) copy->setText(t.pressureUnit);
    for (QLabel* copy : schematic_->findChildren<QLabel*>(QStringLiteral("Label11_Copy"))) copy->setText(t.volumeUnit);
    // Purge sector 0 means no purge flows, so both purge labels are hidden.
    const bool purge = choices_.purgeSector != 0;
    LB_Spuelluft_AU->setVisible(purge);
    LB_Spuelluft_FO->setVisible(purge);
    LB_SpuelkammerFunktion->setVisible(view_.purgeWarning);
    SetDetails(choices_.details);
    // The preview is offered only for a calculated view within the pressure limit; the click
    // handler checks this again.
    Menu_Datei_Seitenansicht->setEnabled(view_.calculated && !view_.pressureTooHigh);
}

LeakagePageValues TFormRotLeakage::PageValues() const
{
    PageFrameValues frame;
    frame.language = CurrentLanguage();
    frame.versionText = ProgramVersionText().shortForm;
    frame.calculationDate = CalculationDate();
    return LeakagePageValuesOf(view_, choices_, designation_, frame, units_);
}

void TFormRotLeakage::Menu_Datei_SeitenansichtClick()
{
    // Returns at once when the item is disabled or no page callback was given.
    if (!Menu_Datei_Seitenansicht->isEnabled() || !showPages_) return;
    // The page calls PageValues() only when it draws, so it shows view_ as it is then; it captures
    // this, so the dialog must outlive the page list.
    showPages_({[this](PageCanvas& canvas, int) { DrawLeakagePage(canvas, PageValues()); }});
}

} // namespace velmarsund
