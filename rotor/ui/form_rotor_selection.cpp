// The rotor main window's selection as a whole: what a selection file takes from the window and
// how an opened one fills it, entry by entry as the user would.

#include "air_completion.h"
#include "convert_unit.h"
#include "field_undo_keys.h"
#include "form_rot_leakage.h"
#include "form_rotor.h"
#include "int_edit.h"
#include "leakage_view.h"
#include "math_error.h"
#include "matrix_types.h"
#include "number_separators.h"
#include "options_values.h"
#include "selection_change.h"
#include "selection_commands.h"
#include "selection_json.h"
#include "size_tables.h"
#include "text_table.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>
#include <QUndoStack>

namespace velmarsund {
namespace {

// kHeating and kCooling are the text ids whose loaded texts serve as the default season captions:
// a caption equal to them is left out of a selection, and a selection without one gets them back
// when applied.
constexpr TextId kHeating = 272;
constexpr TextId kCooling = 273;

// A summer inlet of a first start, complete for every input kind.
AirStreamState FirstSummerInlet(double temp, double humidity, double pressure) {
    // Starts from a standard volume of 10000 with the given temperature and relative humidity,
    // then lets the completion functions fill in the other quantities at the given pressure, so
    // the state has a value for whichever humidity or volume input kind the settings choose.
    // ApplySelection asks for 32 degrees at 40 percent for supply and 22 degrees at 50 percent for
    // exhaust.
    AirStreamState s;
    s.SVol = 10000;
    s.Temp = temp;
    s.Humidity = humidity;
    // The exception is swallowed, so the caller always receives a state rather than an error.
    try {
        CompleteAirState(RelativeHumidity, s, pressure);
        CompleteAirFlow(StandardVolume, s, pressure);
    } catch (const MathError&) {
        // the air pressure is checked; what cannot be completed keeps the entered values
    }
    return s;
}

// The lines up to the last one that is not empty, as a selection keeps them.
template <std::size_t N> std::vector<QString> KeptLines(const std::array<QString, N>& lines) {
    // Only trailing empty lines are cut; empty lines between filled ones stay, so their positions
    // survive saving and reopening. Example: {"a", "", "b", "", ""} with N 5 ends at 3 and gives
    // {"a", "", "b"}; five empty lines give an empty vector.
    std::size_t end = N;
    while (end > 0 && lines[end - 1].isEmpty())
        --end;
    return std::vector<QString>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(end));
}

// The reverse of KeptLines: at most N lines are copied into the fixed array and the rest stay
// empty. Example with N 3: {"x"} gives {"x", "", ""}, and a fourth line is dropped.
template <std::size_t N> std::array<QString, N> Lines(const std::vector<QString>& lines) {
    std::array<QString, N> out;
    for (std::size_t i = 0; i < N && i < lines.size(); ++i)
        out[i] = lines[i];
    return out;
}

} // namespace

// Reads the live state of the window, not selection_, so it includes edits not yet committed;
// CommitSelection, StartHistory and the file commands' Modified compare or store its result.
// Matrix type and diameter come from the winter record only; height and width are the panel's
// values as the last change took them.
Selection TFormRotor::SelectionOfWindow() const {
    Selection s;
    const TDatenRWT& winter = WinterRecord();
    s.airPressure = AirPressure();
    s.humidityKind = HumidityInputKind();
    s.volumeKind = AirVolumeInputKind();
    // Captures s by reference, so it must run after humidityKind and volumeKind are set above;
    // both inlets are stored as the quantities entered in those kinds.
    const auto entered = [&s](const TDatenRWT& r) {
        return SeasonInlets{EnteredQuantities(r.State11, s.humidityKind, s.volumeKind),
                            EnteredQuantities(r.State21, s.humidityKind, s.volumeKind)};
    };
    s.winter = entered(winter);
    s.summer = entered(SummerRecord());
    // True only when the view shows winter and summer.
    s.summerShown = GetSeasonView() == SeasonView::WinterAndSummer;
    s.useSeasons = UseSeasons();
    s.seriesIndex = SeriesIndex();
    s.matrixType = winter.MatrixType;
    s.profile = ProfileText().toStdString();
    s.height = height_;
    s.width = width_;
    s.diameter = winter.Diameter;
    s.language = CurrentLanguage();
    s.units = GetUnitSystem();
    // Captions as the language gives them are left to the language of whoever opens the file.
    if (WinterCaption() != LoadText(kHeating)) s.winterCaption = WinterCaption();
    if (SummerCaption() != LoadText(kCooling)) s.summerCaption = SummerCaption();
    s.effectiveness = Effectiveness();
    s.wetBulbOnDataSheet = WetBulbOnDataSheet();
    s.separators = ProgramSeparators();
    s.printHeader = basis_.printHeader;
    s.header = basis_.header;
    s.notes = KeptLines(basis_.notesData);
    s.chartNotes = KeptLines(basis_.notesChart);
    s.mollier = Mollier();
    // The first leakage choices in the selection's units are the default; once the leakage window
    // exists its choices replace them, with both pressures converted from that window's unit
    // system into s.units, so the stored numbers always follow the selection's units.
    s.leakage = FirstLeakageChoices(s.units);
    if (formLeakage_) {
        s.leakage = formLeakage_->Choices();
        s.leakage.pressure1 = ConvertPressure(s.leakage.pressure1, formLeakage_->GetUnitSystem(), s.units);
        s.leakage.pressure2 = ConvertPressure(s.leakage.pressure2, formLeakage_->GetUnitSystem(), s.units);
    }
    s.annual = annual_;
    s.requirements = requirements_;
    return s;
}

// Commits first, so the reference matches what the window shows; this may push an undo step as a
// side effect. The reference stays valid until the next commit or apply replaces selection_.
const Selection& TFormRotor::CurrentSelection() {
    CommitSelection();
    return selection_;
}

// A second call before the timer fires does nothing, so every edit of one user action ends in a
// single step. It also does nothing while a selection is being applied or before
// CreateUndoCommands has made the stack.
void TFormRotor::ScheduleCommit() {
    if (commitScheduled_ || applying_ || !undoStack_) return;
    commitScheduled_ = true;
    // The change is there to undo before its step is taken.
    if (Menu_Edit_Undo) Menu_Edit_Undo->setEnabled(true);
    // A zero-delay single shot runs once control is back in the event loop, after the current
    // action's handlers have finished; with this as context it does not fire after the window is
    // deleted.
    QTimer::singleShot(0, this, [this] { CommitSelection(); });
}

void TFormRotor::CommitSelection() {
    // Clearing the flag first lets a later ScheduleCommit arm a new timer; a timer already armed
    // still calls here and then finds nothing new.
    commitScheduled_ = false;
    if (applying_ || !undoStack_) return;
    // Enabled ahead for a change pending; now as the history says.
    Menu_Edit_Undo->setEnabled(undoStack_->canUndo());
    Selection now = SelectionOfWindow();
    // The language is the window's, not an edit of the selection.
    selection_.language = now.language;
    // An unchanged selection pushes nothing, so the stack keeps its clean index.
    if (now == selection_) return;
    // The command gets the old and the new selection; it is built before selection_ is replaced,
    // and the stack takes ownership of it.
    undoStack_->push(new TSelectionChange(*this, selection_, now));
    selection_ = std::move(now);
    if (selectionCommands_) selectionCommands_->UpdateCaption();
}

void TFormRotor::SetRequirements(const std::optional<RotorRequirements>& requirements) {
    // Two commits around the assignment: the first takes pending field edits as a step of their
    // own, so the second step holds only the change of requirements, which SelectionOfWindow reads
    // from requirements_. Equal requirements add no second step.
    CommitSelection();
    requirements_ = requirements;
    CommitSelection();
}

void TFormRotor::UseCandidate(const Selection& candidate) {
    CommitSelection();
    // before is taken after a commit, so it holds every earlier edit; only the six panel values
    // come from the candidate, while air, captions, notes and language stay the window's.
    const Selection before = selection_;
    // The window's own: its language, and what was entered since the search began.
    Selection taken = selection_;
    taken.seriesIndex = candidate.seriesIndex;
    taken.matrixType = candidate.matrixType;
    taken.profile = candidate.profile;
    taken.height = candidate.height;
    taken.width = candidate.width;
    taken.diameter = candidate.diameter;
    // Called with applying_ false, ApplySelection ends by setting selection_ to the window's
    // state; a later commit would then see no difference, so the step from before to that state is
    // pushed here by hand.
    ApplySelection(taken);
    if (selection_ != before && undoStack_) {
        undoStack_->push(new TSelectionChange(*this, before, selection_));
        if (selectionCommands_) selectionCommands_->UpdateCaption();
    }
    // Calculated in every case, also when the candidate equals the current selection and no step
    // was pushed.
    Button_BerechnenClick();
}

// The window's state becomes the base of comparison and the stack is emptied, so nothing earlier
// can be undone; a timer already armed then finds no difference unless the window changed
// meanwhile.
void TFormRotor::StartHistory() {
    commitScheduled_ = false;
    selection_ = SelectionOfWindow();
    if (undoStack_) undoStack_->clear();
    if (Menu_Edit_Undo) Menu_Edit_Undo->setEnabled(false);
}

// Starts from the last calculation and replaces only fields that change no result (language,
// captions, header, notes), so printing after editing a note needs no new calculation; the air and
// panel values stay those that were calculated.
CalculatedSelection TFormRotor::CalculatedForPages() {
    CalculatedSelection c = calculated_;
    const Selection& now = CurrentSelection();
    c.selection.language = now.language;
    c.selection.winterCaption = now.winterCaption;
    c.selection.summerCaption = now.summerCaption;
    c.selection.printHeader = now.printHeader;
    c.selection.header = now.header;
    c.selection.notes = now.notes;
    c.selection.chartNotes = now.chartNotes;
    c.winterCaption = WinterCaptionOf(now);
    c.summerCaption = SummerCaptionOf(now);
    return c;
}

// The earlier value of applying_ is restored at the end rather than cleared, so a call made during
// another apply leaves selection_ to the outer call.
void TFormRotor::ApplySelection(const Selection& s) {
    const bool wasApplying = applying_;
    applying_ = true;
    CloseSizeList();
    annual_ = s.annual;
    requirements_ = s.requirements;
    // The air as entered, into both records; the fields show it once the input kinds are set.
    for (TDatenRWT* r : {&WinterRecord(), &SummerRecord()}) {
        r->AirPressure = s.airPressure;
        r->HumidityKind = static_cast<std::uint8_t>(s.humidityKind);
        r->VolumeKind = static_cast<std::uint8_t>(s.volumeKind);
    }
    WinterRecord().State11 = s.winter.supply;
    WinterRecord().State21 = s.winter.exhaust;
    // A selection without a summer block gets the first-start summer inlets at the selection's air
    // pressure.
    if (s.summer) {
        SummerRecord().State11 = s.summer->supply;
        SummerRecord().State21 = s.summer->exhaust;
    } else {
        SummerRecord().State11 = FirstSummerInlet(32, 40, s.airPressure);
        SummerRecord().State21 = FirstSummerInlet(22, 50, s.airPressure);
    }

    // The settings window's switches, as its OK would apply them.
    TOptionsValues options;
    options.unitSystem = s.units;
    options.airPressure = s.airPressure;
    options.airVolumeKind = s.volumeKind;
    options.humidityKind = s.humidityKind;
    options.separators = s.separators;
    options.useAhriEffectiveness = s.effectiveness.useAhriEffectiveness;
    options.totalEffectiveness = s.effectiveness.totalEffectiveness;
    options.energyEfficiencyClass = s.effectiveness.energyEfficiencyClass;
    options.wetBulbOnDataSheet = s.wetBulbOnDataSheet;
    ApplyOptions(options);

    SetUseSeasons(s.useSeasons);
    // Summer is shown only when the selection has a summer block and asks for it.
    SetSeasonView(s.summer && s.summerShown ? SeasonView::WinterAndSummer : SeasonView::WinterOnly);
    // An absent caption falls back to the default text of the current language, matching how
    // SelectionOfWindow leaves defaults out.
    Edit_Winter->setText(s.winterCaption.value_or(LoadText(kHeating)));
    Edit_Sommer->setText(s.summerCaption.value_or(LoadText(kCooling)));
    SetMollier(s.mollier);
    basis_.printHeader = s.printHeader;
    basis_.header = s.header;
    basis_.notesData = Lines<3>(s.notes);
    basis_.notesChart = Lines<3>(s.chartNotes);
    // The leakage window is created here only when the choices differ from the first choices in
    // the selection's units; an existing window always receives them, so it cannot keep the
    // choices of an earlier selection.
    if (formLeakage_ || s.leakage != FirstLeakageChoices(s.units))
        FormLeakage().SetChoices(s.leakage, s.units);

    // The panel: series and matrix type, their lists, the profile, the size and the dimensions.
    {
        // Both combo boxes are silent while their indices are set, so no change handler runs with
        // half the panel set; the three rebuilds then run once, explicitly.
        const QSignalBlocker series(Combo_RahmenMaterial);
        const QSignalBlocker type(Combo_Rotortyp);
        Combo_RahmenMaterial->setCurrentIndex(KeptListIndex(s.seriesIndex, Combo_RahmenMaterial->count()));
        Combo_Rotortyp->setCurrentIndex(KeptListIndex(
            MatrixTypeIndexOf(s.matrixType, Combo_Rotortyp->currentIndex()), Combo_Rotortyp->count()));
    }
    RebuildMatrixTypes();
    RebuildSizeList();
    RebuildProfiles();
    {
        const QSignalBlocker block(Combo_Rotorprofil);
        // A profile text missing from the rebuilt list leaves the entry the rebuild chose.
        const int index = Combo_Rotorprofil->findText(QString::fromStdString(s.profile));
        if (index >= 0) Combo_Rotorprofil->setCurrentIndex(index);
    }
    {
        const QSignalBlocker block(Liste_Baugroessen);
        // The first row whose parsed height, width and diameter all equal the selection's is
        // chosen; rows that do not parse are skipped, and with no match the list keeps its row
        // while the edits below still carry the free dimensions.
        for (std::size_t row = 0; row < sizeTable_.size(); ++row) {
            const auto size = ParseSizeRow(sizeTable_[row]);
            if (size && size->Height == s.height && size->Width == s.width && size->Diameter == s.diameter) {
                Liste_Baugroessen->setCurrentRow(static_cast<int>(row));
                break;
            }
        }
    }
    Edit_Hoehe->SetValue(static_cast<int>(s.height));
    Edit_Breite->SetValue(static_cast<int>(s.width));
    Edit_Rad->SetValue(s.diameter);
    // The change handler of an entered dimension: records, geometry, weight, results invalid.
    Aenderung_Geraet(Edit_Rad);
    applying_ = wasApplying;
    // Only the outermost apply stores the window's state as selection_, so the commit that follows
    // sees no change and pushes no step.
    if (!applying_) selection_ = SelectionOfWindow();
    if (selectionCommands_) selectionCommands_->UpdateCaption();
}

void TFormRotor::NewSelection() {
    // Fields not named here take the defaults SelectionFromJson gives; language, system separators
    // and a header holding only today's date in the system's short format at entry 1 then replace
    // those defaults. The undo history is left alone here; Menu_Datei_NeuClick starts a new one
    // afterwards.
    const request::Json first = {{"Height", 2000},
                                 {"Width", 2000},
                                 {"Summer", request::Json::object()},
                                 {"ShowSummer", false},
                                 {"UseSeasons", false}};
    Selection s = SelectionFromJson(first);
    s.language = CurrentLanguage();
    s.separators = SystemSeparators();
    s.header = {};
    s.header[1] = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    ApplySelection(s);
}

void TFormRotor::CreateUndoCommands() {
    // Must run before any commit: until undoStack_ exists, CommitSelection and ScheduleCommit
    // return at once. Both actions start disabled and then follow the stack's canUndo and canRedo
    // signals; they go in front of the Edit menu's first item, followed by a separator.
    undoStack_ = new QUndoStack(this);
    undoStack_->setObjectName(QStringLiteral("SelectionUndoStack"));
    Menu_Edit_Undo = new QAction(this);
    Menu_Edit_Undo->setObjectName(QStringLiteral("Menu_Edit_Undo"));
    Menu_Edit_Undo->setShortcuts(QKeySequence::Undo);
    Menu_Edit_Redo = new QAction(this);
    Menu_Edit_Redo->setObjectName(QStringLiteral("Menu_Edit_Redo"));
    // Ctrl+Y and Ctrl+Shift+Z alike, on every desktop.
    Menu_Edit_Redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // What was typed and not yet committed is a change of its own: committed first, then undone.
    connect(Menu_Edit_Undo, &QAction::triggered, this, [this] {
        // Nothing happens when pending entries are refused; otherwise the commit makes a typed but
        // uncommitted edit the top step, which is then the one undone.
        if (CommitPendingEntries()) {
            CommitSelection();
            undoStack_->undo();
        }
    });
    connect(Menu_Edit_Redo, &QAction::triggered, this, [this] {
        // Redo does not commit: pushing a step for a pending edit would drop the redo history of
        // the stack.
        if (CommitPendingEntries()) undoStack_->redo();
    });
    Menu_Edit_Undo->setEnabled(false);
    Menu_Edit_Redo->setEnabled(false);
    connect(undoStack_, &QUndoStack::canUndoChanged, Menu_Edit_Undo, &QAction::setEnabled);
    connect(undoStack_, &QUndoStack::canRedoChanged, Menu_Edit_Redo, &QAction::setEnabled);
    const QList<QAction*> editItems = Menu_Edit->actions();
    QAction* first = editItems.isEmpty() ? nullptr : editItems.front();
    Menu_Edit->insertAction(first, Menu_Edit_Undo);
    Menu_Edit->insertAction(first, Menu_Edit_Redo);
    Menu_Edit->insertSeparator(first);
    RouteUndoKeys(*this, *Menu_Edit_Undo, *Menu_Edit_Redo);
    // The base of comparison starts as the window's state at creation, so the first commit records
    // only real edits.
    selection_ = SelectionOfWindow();
}

QString TFormRotor::HintLine() const {
    return LB_Hinweis->text();
}

void TFormRotor::closeEvent(QCloseEvent* event) {
    // A cancelled save question keeps the window open; otherwise the file name for the next start
    // is written before the base class closes the window.
    if (!selectionCommands_->MayDiscardChanges(true)) {
        event->ignore();
        return;
    }
    selectionCommands_->KeepForNextStart();
    TFormProdukt::closeEvent(event);
}

} // namespace velmarsund
