#pragma once
// The search for a rotor: the selection's requirements as fields, every candidate of the catalogue
// in a table (those that fail greyed, the reason on request), a progress window with Cancel when
// the search takes longer than half a second, Compare on two to four rows and Use, which takes a
// candidate into the selection as one undo step.

#include "rotor_search.h"
#include "unit_system.h"

#include <QDialog>

#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace velmarsund {

class TFormRotor;

class TFormFindRotor : public QDialog {
    Q_OBJECT
public:
    explicit TFormFindRotor(TFormRotor* main);

    // The fields from the main window's selection; the table from its last search, if any.
    void Fill(UnitSystem units);
    // The requirements as the fields give them; none and a message for a field that does not read.
    std::optional<RotorRequirements> RequirementsOfFields();
    // Searches with the fields' requirements and fills the table.
    void Search();

    const std::vector<FoundRotor>& Found() const { return found_; }
    QTableWidget& Table() { return *table_; }
    // The candidates of the selected rows, in the table's order.
    std::vector<const FoundRotor*> Chosen() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetTexts();
    void FillTable();
    void Compare();
    void Use();

    TFormRotor* main_;
    UnitSystem units_ = UnitSystem::SI;
    Selection searched_; // the selection of the last search
    std::vector<FoundRotor> found_;
    std::vector<FoundColumn> columns_;
    bool withYear_ = false;
    int sortSection_ = -1; // the column last sorted by, -1: the default order
    bool sortDescending_ = false;

    QLabel* requirementsLabel_ = nullptr;
    QLabel* seriesLabel_ = nullptr;
    QLabel* typesLabel_ = nullptr;
    std::array<QCheckBox*, 4> series_{};
    std::array<QCheckBox*, 4> types_{};
    struct NumberField {
        const char* field;
        QLabel* label = nullptr;
        QLineEdit* edit = nullptr;
    };
    std::array<NumberField, 7> numbers_{};
    QCheckBox* erp_ = nullptr;
    QCheckBox* noFrost_ = nullptr;
    QLabel* classLabel_ = nullptr;
    QComboBox* worstClass_ = nullptr;
    QCheckBox* whyNot_ = nullptr;
    QLabel* summary_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* search_ = nullptr;
    QPushButton* compare_ = nullptr;
    QPushButton* use_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace velmarsund
