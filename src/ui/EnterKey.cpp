#include "ui/EnterKey.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace varnelo {

namespace {

class EnterFilter : public QObject {
  public:
    EnterFilter(QLineEdit* field, std::function<void()> act)
        : QObject(field), act_(std::move(act)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        act_();
        return true;
    }

  private:
    std::function<void()> act_;
};

} // namespace

void onEnter(QLineEdit* field, std::function<void()> act) {
    field->installEventFilter(new EnterFilter(field, std::move(act)));
}

} // namespace varnelo
