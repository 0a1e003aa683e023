#pragma once

#include "core/SettingsFiles.h"
#include "ui/ChildWindow.h"

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace varnelo {

// "Imposta stampa": the printers of the slips and of the receipts, the
// receipt's copies, the confirmation before printing, whether the slips
// get the Numeroni marked, and the shop data
// every receipt carries. "OK" keeps them in enal/stampante.csv and
// enal/cedolina.txt.
class ImpostaStampaTabulato : public ChildWindow {
    Q_OBJECT
  public:
    explicit ImpostaStampaTabulato(Shell& shell);

    bool hasUnsavedEdits() const override;
    bool saveEdits() override { return keep(); }
    void dropEdits() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The settings as the window shows them.
    PrintSettings shown() const;
    bool keep();

    QComboBox* slips_ = nullptr;
    QComboBox* receipts_ = nullptr;
    QSpinBox* copies_ = nullptr;
    QCheckBox* confirm_ = nullptr;
    QCheckBox* numeroni_ = nullptr;
    // enal/cedolina.txt: name, kind, street, phone, advert, personal text,
    // picture flag, town.
    QLineEdit* name_ = nullptr;
    QComboBox* kind_ = nullptr;
    std::array<QLineEdit*, 8> texts_{};
    // What the window showed when it opened: edits are the changes since.
    std::optional<PrintSettings> opened_;
};

} // namespace varnelo
