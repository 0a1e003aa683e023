#pragma once

#include "conditions/ui/ValueConditionEditor.h"

class QTableWidget;

namespace varnelo {

// "Resti": the remainder of the sum of a column divided by 2 .. 9. Beside
// the cells of one divisor, the grid `MSFlResto` shows every divisor at
// once, its state, and the levels of the red cells of the one shown.
class CondResti : public ValueConditionEditor {
    Q_OBJECT
  public:
    explicit CondResti(Shell& shell);

  protected:
    void sessionStarted() override;
    void slotShown(int slot) override;

  private:
    void fillGrid();
    void gridClicked(int row, int column);

    QTableWidget* grid_ = nullptr;
    int shown_ = 0;
};

} // namespace varnelo
