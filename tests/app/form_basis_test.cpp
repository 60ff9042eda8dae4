/*
 * Drives the main window through its start sequence and its menus, under an en_US system locale
 * and with no settings file at the start. It checks which language, unit system and number
 * separators the window takes from the settings file, and what it writes back. StartWindow mirrors
 * the program's start: the language is read and made current before the window is built and
 * started, so the menus come up already translated. Tests read the file back through TIniDatei
 * after a close or a language choice. The recording seams capture modal dialogs instead of showing
 * them.
 */
#include "apply_language.h"
#include "form_basis.h"
#include "language_choice.h"
#include "number_separators.h"
#include "recording_seams.h"
#include "test_files.h"
#include "text_table.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QLocale>
#include <QMenu>

#include <gtest/gtest.h>

#include <random>

namespace velmarsund {
namespace {

using namespace velmarsund::testing;

// Each test starts on an English system without a settings file.
class FormBasisTest : public ::testing::Test {
protected:
    // The settings file is removed first so that a file written by an earlier test cannot set this
    // test's language or separators. The locale source makes the program's view of the system
    // locale en_US, whatever the machine runs.
    void SetUp() override
    {
        RemoveSettings();
        SetSystemLocaleSource([] { return QLocale(QStringLiteral("en_US")); });
    }
    // The source is reset after each test so the fixed locale does not outlive it.
    void TearDown() override { SetSystemLocaleSource({}); }

    // The start sequence of the program: language from the settings file, then the window.
    static std::unique_ptr<TFormBasis> StartWindow()
    {
        // The language must be current before the window is constructed, so that its menus take
        // their texts in that language. With no file, or no usable entry, the system language is
        // used, which is English here.
        SetCurrentLanguage(ReadLanguage(kSettingsFileName, kGlobalSection, kLanguageKey));
        auto window = std::make_unique<TFormBasis>();
        window->Start();
        return window;
    }
    // Menus and items are found by object name, which stays the same in every language, so lookups
    // still work after a relabel. findChild gives null for a name that does not exist.
    static QMenu* Menu(TFormBasis& w, const char* name) { return w.findChild<QMenu*>(QLatin1String(name)); }
    static QAction* Item(TFormBasis& w, const char* name) { return w.findChild<QAction*>(QLatin1String(name)); }
    // Collects the actions of the Options / Language submenu in menu order. That order is what the
    // first test's caption list compares.
    static std::vector<QAction*> LanguageItems(TFormBasis& w)
    {
        std::vector<QAction*> items;
        for (QAction* a : Menu(w, "Menu_Optionen_Sprache")->actions()) items.push_back(a);
        return items;
    }
    // Reads a key of the global section straight from the file, so the tests see what was written
    // rather than the window's own state. -1 is passed as the default, and it matches none of the
    // values checked here.
    static int StoredInteger(const char* key)
    {
        return TIniDatei(kSettingsFileName, QStringLiteral("#")).ReadInteger(kGlobalSection, QLatin1String(key), -1);
    }

    // Records the modal dialogs the window would open; the Info test reads its dialogs list.
    RecordingSeams seams_;
};

// With no file and an English system, the window starts in English. Closing it writes the version
// and the language, and also the ROTOR section's unit system and decimal separator.
TEST_F(FormBasisTest, FirstStartInEnglishWritesVersionAndLanguageAtClose)
{
    auto window = StartWindow();
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(Menu(*window, "Menu_Datei")->title(), QStringLiteral("File"));
    EXPECT_EQ(Item(*window, "Menu_Datei_Beenden")->text(), QStringLiteral("Exit"));
    EXPECT_EQ(Menu(*window, "Menu_Optionen")->title(), QStringLiteral("Options"));
    EXPECT_EQ(Menu(*window, "Menu_Optionen_Sprache")->title(), QStringLiteral("Language"));
    EXPECT_EQ(Menu(*window, "Menu_Hilfe")->title(), QStringLiteral("Help"));
    EXPECT_EQ(Item(*window, "Menu_Hilfe_Info")->text(), QStringLiteral("Info"));

    QStringList captions;
    // Only the item whose data holds the current language number may be checked.
    for (QAction* item : LanguageItems(*window)) {
        captions << item->text();
        EXPECT_EQ(item->isChecked(), item->data().toInt() == Language::English) << item->text().toStdString();
    }
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Deutsch"), QStringLiteral("English"), QStringLiteral("Français"),
                                     QStringLiteral("Polski"), QStringLiteral("中文"), QStringLiteral("Русский")}));
    EXPECT_EQ(window->GetUnitSystem(), UnitSystem::SI);
    // The second print header line holds today's date in the system's short format.
    EXPECT_EQ(window->BasisSettings().header[1], QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));

    window->show();
    Item(*window, "Menu_Datei_Beenden")->trigger(); // File / Exit closes the window
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(StoredInteger("Version"), 201710);
    EXPECT_EQ(StoredInteger("Language"), Language::English);
    TIniDatei ini(kSettingsFileName, QStringLiteral("#"));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("ROTOR"), QStringLiteral("SI"), false));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("ROTOR"), QStringLiteral("DecimalSeparator")));
}

// Runs once for each offered language. Choosing its item applies it, writes it to the file at
// once, relabels the menus from the text table and leaves exactly one item checked. A new window
// then starts in that language.
TEST_F(FormBasisTest, EachLanguageRelabelsTheMenusAndComesBackAtTheNextStart)
{
    for (const LanguageInfo& language : OfferedLanguages()) {
        {
            auto window = StartWindow();
            QAction* item = nullptr;
            for (QAction* a : LanguageItems(*window))
                if (a->data().toInt() == language.number) item = a;
            ASSERT_NE(item, nullptr);
            item->trigger();
            EXPECT_EQ(CurrentLanguage(), language.number);
            EXPECT_EQ(StoredInteger("Language"), language.number); // written at once
            const QString file = Menu(*window, "Menu_Datei")->title();
            EXPECT_FALSE(file.isEmpty());
            // The expected titles come from the same text table the window uses, by text number
            // and language. The isEmpty check above keeps a missing text from passing as an equal
            // empty title.
            EXPECT_EQ(file, LoadText(145, language.number));
            EXPECT_EQ(Menu(*window, "Menu_Optionen")->title(), LoadText(173, language.number));
            EXPECT_EQ(Item(*window, "Menu_Datei_Beenden")->text(), LoadText(164, language.number));
            // English is skipped because its File title is the very literal compared here.
            if (language.number != Language::English) {
                EXPECT_NE(file, QStringLiteral("File")) << language.caption;
            }
            int checked = 0;
            for (QAction* a : LanguageItems(*window)) checked += a->isChecked() ? 1 : 0;
            EXPECT_EQ(checked, 1);
            EXPECT_TRUE(item->isChecked());
            window->close();
        }
        // English is made current before the restart, so the next window's language can only come
        // from the file.
        SetCurrentLanguage(Language::English);
        auto next = StartWindow();
        EXPECT_EQ(CurrentLanguage(), language.number) << language.caption;
        EXPECT_EQ(Menu(*next, "Menu_Hilfe")->title(), LoadText(169, language.number));
        EXPECT_EQ(StoredInteger("Version"), 201710);
    }
}

// Applying the language that is already current leaves the menu titles and the current language as
// they were.
TEST_F(FormBasisTest, ChoosingTheCurrentLanguageAgainKeepsEverything)
{
    auto window = StartWindow();
    ApplyLanguage(Language::German);
    const QString title = Menu(*window, "Menu_Datei")->title();
    ApplyLanguage(Language::German);
    EXPECT_EQ(Menu(*window, "Menu_Datei")->title(), title);
    EXPECT_EQ(CurrentLanguage(), Language::German);
}

// Qt's own texts (standard buttons, the names of keys) follow the program's language, and so do the
// Help menu's items in every language.
TEST_F(FormBasisTest, QtsOwnTextsAndTheHelpItemsFollowTheLanguage)
{
    auto window = StartWindow();
    // German comes both before and after English, so the checks show Qt's texts switching back,
    // not only being set once.
    const struct {
        LanguageNumber language;
        const char* cancel;
        const char* undo;
    } cases[] = {
        {Language::German, "Abbrechen", "Strg+Z"},
        {Language::English, "Cancel", "Ctrl+Z"},
        {Language::German, "Abbrechen", "Strg+Z"},
    };
    for (const auto& c : cases) {
        ApplyLanguage(c.language);
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(c.cancel));
        // NativeText spells key names through Qt's translation, so the German form appears only
        // while German is applied.
        EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_Z).toString(QKeySequence::NativeText), QString::fromUtf8(c.undo));
    }
    for (const LanguageInfo& language : OfferedLanguages()) {
        ApplyLanguage(language.number);
        EXPECT_EQ(Item(*window, "Menu_Hilfe_Info")->text(), LoadText(850, language.number));
        EXPECT_EQ(Item(*window, "Menu_Hilfe_Homepage")->text(), LoadText(851, language.number));
        EXPECT_EQ(Item(*window, "Menu_Hilfe_EMail")->text(), LoadText(852, language.number));
        // Russian and Chinese must not fall back to the Latin word.
        if (language.number == Language::Russian || language.number == Language::Chinese) {
            EXPECT_FALSE(Item(*window, "Menu_Hilfe_Info")->text().contains(QStringLiteral("Info")));
        }
    }
    // The loop leaves the last offered language applied, so English is restored for the tests that
    // follow.
    ApplyLanguage(Language::English);
}

TEST_F(FormBasisTest, InfoOpensTheInformationBoxThroughTheModalSeam)
{
    auto window = StartWindow();
    Item(*window, "Menu_Hilfe_Info")->trigger();
    Item(*window, "Menu_Hilfe_Info")->trigger(); // created once, shown again
    // The seam records each modal show by the dialog's name, so two entries show that the box
    // opens on both triggers.
    EXPECT_EQ(seams_.dialogs, (std::vector<QString>{QStringLiteral("FormInfo"), QStringLiteral("FormInfo")}));
}

TEST_F(FormBasisTest, DamagedSettingsFilesStartWithDefaults)
{
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(20171);
    QByteArray noise(64 * 1024, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    // Every value here is of the wrong type or empty, and the last line has no equals sign. None
    // of them may move the window off its defaults.
    const QByteArray malformed = "[GLOBAL]\nLanguage=ru\nVersion=abc\n[ROTOR]\nSI=maybe\nDecimalSeparator=\n"
                                 "ThousandSeparator=\nPrintHeader=x\npbar=abc\nProjectPath\n";
    // A digit cannot separate numbers, and both separators are the same.
    const QByteArray digitSeparators =
        "[GLOBAL]\nVersion=201710\n[ROTOR]\nDecimalSeparator=5\nThousandSeparator=5\n";
    // Invisible ones would show 1.78 m/s as "178": a zero-width space, a soft hyphen, a combining accent.
    const QByteArray invisibleSeparators = "[GLOBAL]\nVersion=201710\n[ROTOR]\nDecimalSeparator=\u200B\n"
                                           "ThousandSeparator=\u00AD\n";
    // A combining accent on its own, used for both separators.
    const QByteArray combiningSeparators = "[GLOBAL]\nVersion=201710\n[ROTOR]\nDecimalSeparator=\u0301\n"
                                           "ThousandSeparator=\u0301\n";
    // The expected decimal separator is the system's, after the same cleanup through
    // MakeUsableSeparators.
    const NumberSeparators system = MakeUsableSeparators(SystemSeparators(), {});
    for (const QByteArray& content :
         {noise, malformed, digitSeparators, invisibleSeparators, combiningSeparators}) {
        WriteBytes(SettingsPath(), content);
        auto window = StartWindow();
        EXPECT_EQ(CurrentLanguage(), Language::English);
        EXPECT_EQ(window->GetUnitSystem(), UnitSystem::SI);
        EXPECT_FALSE(window->BasisSettings().printHeader);
        // Whatever the file held, the decimal separator is the system's, and the thousands
        // separator differs from it and passes IsThousandSeparator.
        EXPECT_EQ(ProgramSeparators().decimal, system.decimal);
        EXPECT_NE(ProgramSeparators().thousand, ProgramSeparators().decimal);
        EXPECT_TRUE(IsThousandSeparator(ProgramSeparators().thousand));
        window->close();
        // Closing writes a readable version over the damaged content.
        EXPECT_EQ(StoredInteger("Version"), 201710);
    }
}

TEST_F(FormBasisTest, StoredSeparatorsAndUnitSystemAreTakenOver)
{
    // Language=1 is German. FutureKey is a key the window does not use, and Header1 holds a stale
    // value.
    WriteBytes(SettingsPath(), "[GLOBAL]\nVersion=201710\nLanguage=1\n[ROTOR]\nSI=0\nDecimalSeparator=,\nThousandSeparator=.\n"
                               "Header1=old date\nFutureKey=kept\n");
    {
        auto window = StartWindow();
        EXPECT_EQ(CurrentLanguage(), Language::German);
        EXPECT_EQ(window->GetUnitSystem(), UnitSystem::IP);
        EXPECT_EQ(ProgramSeparators().decimal, QLatin1Char(','));
        EXPECT_EQ(ProgramSeparators().thousand, QLatin1Char('.'));
        window->close();
    }
    TIniDatei ini(kSettingsFileName, QStringLiteral("#"));
    // Rewriting the file on close keeps unknown keys, replaces the stored header line, and stores
    // SI as false for the IP system.
    EXPECT_EQ(ini.ReadString(QStringLiteral("ROTOR"), QStringLiteral("FutureKey"), {}), QStringLiteral("kept"));
    EXPECT_NE(ini.ReadString(QStringLiteral("ROTOR"), QStringLiteral("Header1"), {}), QStringLiteral("old date"));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("ROTOR"), QStringLiteral("SI"), true));
}

} // namespace
} // namespace velmarsund
