/*
 * TFormBasis is the main window's base level. Its constructor creates the settings file object and
 * builds the menus with empty captions. Start runs the virtual ReadSettings, then ApplyLanguage,
 * whose LanguageChange reaches changeEvent and through it the virtual SetTexts, and finally
 * CompleteStart. The dialogs behind the menu commands are created on first use as children of this
 * window. closeEvent collects every level's settings through WriteSettings and saves the file
 * once.
 */
#include "form_basis.h"

#include "apply_language.h"
#include "form_angebot.h"
#include "form_bemerkungen.h"
#include "form_hilfe.h"
#include "form_seite.h"
#include "info_window.h"
#include "language.h"
#include "maker_contact.h"
#include "menu_keys.h"
#include "message_box.h"
#include "modal_runner.h"
#include "number_separators.h"
#include "text_format.h"
#include "text_table.h"
#include "url_opener.h"
#include "version_text.h"
#include "window_fit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>

namespace velmarsund {
namespace {

// kHomepage and kMail are also the titles of the message boxes shown when no browser or mail
// program opens.
constexpr TextId kInfo = 850, kHomepage = 851, kMail = 852, kNoBrowser = 855, kNoMailProgram = 856;

} // namespace

// The settings file object exists before any derived constructor runs, so each level's
// ReadSettings can reach it through IniDatei.
TFormBasis::TFormBasis(QWidget* parent)
    : QMainWindow(parent), iniDatei_(std::make_unique<TIniDatei>(kSettingsFileName, QStringLiteral("#")))
{
    // UserGuideSection matches this object name, so F1 in this window opens the guide's FormRotor
    // section.
    setObjectName(QStringLiteral("FormRotor"));
    setWindowIcon(QIcon(QStringLiteral(":/velmarsund/app-icon.svg")));
    setCentralWidget(new QWidget(this));
    resize(648, 560);
    // Every caption stays empty here; SetTexts fills them once Start has applied the language.
    CreateMenus();
}

TFormBasis::~TFormBasis() = default;

void TFormBasis::CreateMenus()
{
    QMenuBar* bar = menuBar();
    Menu_Datei = bar->addMenu(QString());
    Menu_Datei->setObjectName(QStringLiteral("Menu_Datei"));
    Menu_Datei_Beenden = Menu_Datei->addAction(QString(), this, &TFormBasis::Menu_Datei_BeendenClick);
    Menu_Datei_Beenden->setObjectName(QStringLiteral("Menu_Datei_Beenden"));

    Menu_Edit = bar->addMenu(QString());
    Menu_Edit->setObjectName(QStringLiteral("Menu_Edit"));
    Menu_Edit_Kopfzeile = Menu_Edit->addAction(QString(), this, &TFormBasis::Menu_Edit_KopfzeileClick);
    Menu_Edit_Kopfzeile->setObjectName(QStringLiteral("Menu_Edit_Kopfzeile"));
    Menu_Edit_Bemerkungen = Menu_Edit->addMenu(QString());
    Menu_Edit_Bemerkungen->setObjectName(QStringLiteral("Menu_Edit_Bemerkungen"));
    Menu_Edit_Bem_Datenblatt = Menu_Edit_Bemerkungen->addAction(QString(), this, &TFormBasis::Menu_Edit_BemClick);
    Menu_Edit_Bem_Datenblatt->setObjectName(QStringLiteral("Menu_Edit_Bem_Datenblatt"));
    Menu_Edit_Bem_Diagramm = Menu_Edit_Bemerkungen->addAction(QString(), this, &TFormBasis::Menu_Edit_BemClick);
    Menu_Edit_Bem_Diagramm->setObjectName(QStringLiteral("Menu_Edit_Bem_Diagramm"));

    Menu_Optionen = bar->addMenu(QString());
    Menu_Optionen->setObjectName(QStringLiteral("Menu_Optionen"));
    Menu_Optionen_Sprache = Menu_Optionen->addMenu(QString());
    Menu_Optionen_Sprache->setObjectName(QStringLiteral("Menu_Optionen_Sprache"));
    // Only the languages of AllowedLanguages get an item.
    for (const LanguageInfo& language : OfferedLanguages()) {
        if (!IsAllowedLanguage(language.number)) continue;
        QAction* item = Menu_Optionen_Sprache->addAction(LanguageCaption(language.number));
        item->setObjectName(QStringLiteral("Menu_Optionen_") + QLatin1String(language.fileCode));
        item->setCheckable(true);
        // The language number stored in the item is what the shared slot and SetTexts read back to
        // tell the items apart.
        item->setData(language.number);
        // All language items share this one slot, which tells them apart by sender().
        connect(item, &QAction::triggered, this, &TFormBasis::Menu_Optionen_DeutschClick);
        languageItems_.push_back(item);
    }

    Menu_Hilfe = bar->addMenu(QString());
    Menu_Hilfe->setObjectName(QStringLiteral("Menu_Hilfe"));
    Menu_Hilfe_Anleitung = Menu_Hilfe->addAction(QString(), this, &TFormBasis::Menu_Hilfe_AnleitungClick);
    Menu_Hilfe_Anleitung->setObjectName(QStringLiteral("Menu_Hilfe_Anleitung"));
    Menu_Hilfe_Anleitung->setShortcut(QKeySequence(Qt::Key_F1));
    // With the window context, the shortcut fires only while this window is active; the key filter
    // installed below serves its dialogs.
    Menu_Hilfe_Anleitung->setShortcutContext(Qt::WindowShortcut);
    Menu_Hilfe_Info = Menu_Hilfe->addAction(QString(), this, &TFormBasis::Menu_Hilfe_InfoClick);
    Menu_Hilfe_Info->setObjectName(QStringLiteral("Menu_Hilfe_Info"));
    Menu_Hilfe_Homepage = Menu_Hilfe->addAction(QString(), this,
                                                &TFormBasis::Menu_Hilfe_HomepageClick);
    Menu_Hilfe_Homepage->setObjectName(QStringLiteral("Menu_Hilfe_Homepage"));
    Menu_Hilfe_EMail = Menu_Hilfe->addAction(QString(), this,
                                             &TFormBasis::Menu_Hilfe_EMailClick);
    Menu_Hilfe_EMail->setObjectName(QStringLiteral("Menu_Hilfe_EMail"));

    // F10 opens the first menu, as everywhere on the desktop; Alt and the underlined letter open
    // each menu (the access keys are set with the captions).
    AddFirstMenuKey(*this, *bar);
    // F1 in the dialogs, and in this window while a modal dialog holds the shortcuts back.
    InstallUserGuideKey(*this, [this](QWidget* window) {
        // F1 inside the guide window is consumed by the filter and does nothing, so the guide is
        // not reopened or moved.
        if (window != formHilfe_) ShowUserGuide(window);
    });
}

// The order matters. The settings come first, so that the language and separators are known.
// ApplyLanguage then sets every caption through changeEvent and SetTexts. Only after that does
// CompleteStart of the later levels run.
void TFormBasis::Start()
{
    ReadSettings();
    // ApplyLanguage also writes the language to the settings file, then sends LanguageChange
    // synchronously to every top-level window.
    ApplyLanguage(CurrentLanguage());
    CompleteStart();
}

void TFormBasis::ReadSettings()
{
    TIniDatei& ini = IniDatei();
    const QString section = SettingsSection();
    EraseOutdatedSection(ini, section);
    const NumberSeparators system = SystemSeparators();
    const TBasisDefaults defaults{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                  system.decimal, system.thousand,
                                  QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)};
    basis_ = ReadBasisSettings(ini, section, defaults);
    unitSystem_ = UnitSystemFromFlag(basis_.si);
    // The separators read become the program-wide ones before any number is shown.
    SetProgramSeparators({basis_.decimalSeparator, basis_.thousandSeparator});
}

void TFormBasis::WriteSettings()
{
    // basis_ is refreshed from the live state first, since the unit system and separators change
    // elsewhere without touching basis_.
    basis_.si = UnitSystemFlag(unitSystem_);
    basis_.decimalSeparator = ProgramSeparators().decimal;
    basis_.thousandSeparator = ProgramSeparators().thousand;
    // The file on disk is written only by UpdateFile in closeEvent, after every level's
    // WriteSettings.
    WriteBasisSettings(IniDatei(), SettingsSection(), basis_);
}

namespace {
// The language a window's texts were last set in.
constexpr const char* kTextsLanguage = "velmarsundTextsLanguage";
} // namespace

void TFormBasis::SetTexts()
{
    // The language is recorded before the captions are set, so changeEvent skips any later
    // LanguageChange for this same language.
    setProperty(kTextsLanguage, CurrentLanguage());
    setWindowTitle(QStringLiteral("Velmarsund Rotor - ") + LoadText(70));
    SetCaption(Menu_Datei, 145);
    SetCaption(Menu_Datei_Beenden, 164);
    SetCaption(Menu_Edit, 153);
    SetCaption(Menu_Edit_Kopfzeile, 137);
    SetCaption(Menu_Edit_Bemerkungen, 135);
    SetCaption(Menu_Edit_Bem_Datenblatt, 159);
    SetCaption(Menu_Edit_Bem_Diagramm, 156);
    SetCaption(Menu_Optionen, 173);
    SetCaption(Menu_Optionen_Sprache, 174);
    for (QAction* item : languageItems_) {
        const LanguageNumber language = item->data().toInt();
        // Each item gets its language's own caption and English name, whatever the current
        // language is.
        SetCaption(item, LanguageCaption(language), LanguageEnglishName(language));
        // The items are checkable but not grouped, so this line is what unchecks every item but
        // the current language's.
        item->setChecked(language == CurrentLanguage());
    }
    SetCaption(Menu_Hilfe, 169);
    SetCaption(Menu_Hilfe_Anleitung, kUserGuide);
    SetCaption(Menu_Hilfe_Info, kInfo);
    SetCaption(Menu_Hilfe_Homepage, kHomepage);
    SetCaption(Menu_Hilfe_EMail, kMail);
}

// The stored property is compared with CurrentLanguage rather than read from the event. The first
// event after a language switch finds the two different and relabels; any later event for the same
// language goes only to the base.
void TFormBasis::changeEvent(QEvent* event)
{
    // Once per language: Qt's translator, installed with the language, posts a LanguageChange of
    // its own that arrives later, perhaps after a file has set its season captions.
    if (event->type() == QEvent::LanguageChange && property(kTextsLanguage) != QVariant(CurrentLanguage()))
        SetTexts();
    QMainWindow::changeEvent(event);
}

void TFormBasis::closeEvent(QCloseEvent* event)
{
    // Virtual, so every level's WriteSettings fills the file object before it is saved once.
    WriteSettings();
    // The window closes all the same; the old file stays as it was.
    if (!IniDatei().UpdateFile()) ReportSettingsNotSaved(IniDatei().FilePath());
    QMainWindow::closeEvent(event);
}

void TFormBasis::Menu_Datei_BeendenClick() { close(); }

void TFormBasis::Menu_Edit_KopfzeileClick()
{
    if (!formAngebot_) formAngebot_ = new TFormAngebot(this);
    // The header dialog is kept after first use. Only an accepted edit, a value from Edit, changes
    // basis_ and tells the next level through SelectionEdited.
    if (const auto header = formAngebot_->Edit({basis_.printHeader, basis_.header})) {
        basis_.printHeader = header->printHeader;
        basis_.header = header->lines;
        SelectionEdited();
    }
}

void TFormBasis::Menu_Edit_BemClick()
{
    // Any sender other than the chart item edits the data-sheet notes.
    EditNotes(sender() == Menu_Edit_Bem_Diagramm ? basis_.notesChart : basis_.notesData);
}

bool TFormBasis::EditNotes(std::array<QString, 3>& notes)
{
    if (!formBemerkungen_) formBemerkungen_ = new TFormBemerkungen(this);
    const bool edited = formBemerkungen_->Edit(notes);
    if (edited) SelectionEdited();
    return edited;
}

PageFrameValues TFormBasis::PageFrame(const std::array<QString, 3>& notes) const
{
    PageFrameValues frame;
    frame.language = CurrentLanguage();
    frame.versionText = ProgramVersionText().shortForm;
    frame.calculationDate = CalculationDate();
    frame.printHeader = basis_.printHeader;
    frame.header = basis_.header;
    // The notes are copied, so a later edit does not change a frame already built.
    frame.notes.assign(notes.begin(), notes.end());
    frame.showNotes = true;
    return frame;
}

TFormSeite& TFormBasis::FormSeite()
{
    // Parented to this window, so the preview lives as long as the window and keeps its state
    // between calls.
    if (!formSeite_) formSeite_ = new TFormSeite(this);
    return *formSeite_;
}

void TFormBasis::ShowPages(const PageList& pages, std::array<QString, 3>* notes, QWidget* owner, PageKind kind,
                           const QString& designation)
{
    if (!owner) owner = this;
    TFormSeite& preview = FormSeite();
    // The callback keeps the notes pointer until the next ShowPages replaces it.
    if (notes)
        preview.SetNotesCallback([this, notes] { EditNotes(*notes); });
    else
        preview.SetNotesCallback(nullptr);
    // The PDF is proposed in the project path, named by ProposedName and titled with the page
    // kind's text in the current language and the designation.
    preview.SetPdfProposal(basis_.projectPath, ProposedName(designation),
                           DocumentTitle(PageKindText(kind, CurrentLanguage()), designation));
    // The lambda captures pages, owner and preview by reference, so it relies on RunHidden running
    // it before ShowPages returns.
    RunHidden(*owner, [&] { preview.DruckVorschau(owner, pages); });
}

void TFormBasis::Menu_Optionen_DeutschClick()
{
    // A sender that is not a QAction changes nothing.
    if (const auto* item = qobject_cast<QAction*>(sender())) ApplyLanguage(item->data().toInt());
}

void TFormBasis::ShowUserGuide(QWidget* window)
{
    // The guide goes with a modal dialog, else that would block it.
    QWidget* owner = QApplication::activeModalWidget();
    // With no modal dialog, or one of another window, the owner is this window.
    if (!BelongsToWindow(owner, this)) owner = this;
    if (!formHilfe_) {
        formHilfe_ = new TFormHilfe(owner);
        // Beside this window where the screen has room, else as far right as it goes; its frame,
        // title bar included, on the screen.
        if (const QScreen* screen = this->screen()) {
            const QMargins frame = FrameMargins(*formHilfe_);
            // setGeometry places the client area, so the frame's top-right corner is offset by an
            // 8-pixel gap plus the guide's own frame margins. For example, with the right frame
            // edge at 700 and a left margin of 1, the client area starts at 709.
            const QPoint at = frameGeometry().topRight() + QPoint(8 + frame.left(), frame.top());
            formHilfe_->setGeometry(FittedGeometry(QRect(at, formHilfe_->size()), formHilfe_->minimumSizeHint(), frame,
                                                   screen->availableGeometry()));
        }
    }
    // Reparenting with Qt::Window keeps the guide a top-level window. Because reparenting hides a
    // widget, the show that follows is needed.
    if (formHilfe_->parentWidget() != owner) formHilfe_->setParent(owner, Qt::Window);
    formHilfe_->show();
    // ShowSection reloads the guide only if the language changed, then scrolls to the section of
    // `window`.
    formHilfe_->ShowSection(UserGuideSection(window));
    formHilfe_->raise();
    formHilfe_->activateWindow();
}

TFormHilfe* TFormBasis::UserGuide() const { return formHilfe_; }

QString TFormBasis::ProposedName(const QString& designation) const
{
    // The project's value follows its label in the header's second box, the position's below it.
    return ProposedFileName(designation, basis_.header[5], basis_.header[7]);
}

void TFormBasis::Menu_Hilfe_AnleitungClick()
{
    // The shortcut F1 or the menu: the section of the window the user is in.
    QWidget* active = QApplication::activeWindow();
    // An active window outside this main window falls back to this window's section.
    ShowUserGuide(BelongsToWindow(active, this) ? active : this);
}

void TFormBasis::Menu_Hilfe_InfoClick()
{
    // Created once and shown modally by RunModal on every call.
    if (!formInfo_) formInfo_ = new TFormInfo(TFormInfo::Mode::InfoBox, this);
    RunModal(*formInfo_);
}

// Without a browser or a mail program the address is said, so that the user can use it elsewhere.
void TFormBasis::Menu_Hilfe_HomepageClick()
{
    // When OpenUrl fails, the homepage address is formatted into the message.
    if (!OpenUrl(QUrl(kMakerHomepage)))
        ShowMessageBox(FormatText(LoadText(kNoBrowser), {kMakerHomepage}), LoadText(kHomepage),
                       MessageKind::Information);
}

void TFormBasis::Menu_Hilfe_EMailClick()
{
    // The mail URL is built from the window title and the long version text; if it fails, the
    // message gives the support address.
    if (!OpenUrl(SupportMailUrl(windowTitle(), ProgramVersionText().longForm)))
        ShowMessageBox(FormatText(LoadText(kNoMailProgram), {kMakerSupportAddress}), LoadText(kMail),
                       MessageKind::Information);
}

} // namespace velmarsund
