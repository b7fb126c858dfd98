#pragma once

// The print dialog's window: a view over PrintDialogModel that shows its controls and forwards the
// user's edits and clicks to it. It has no close box: only OK and Cansel close it.

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tavro {

class PrintDialogModel;

class Form5 : public QDialog
{
    Q_OBJECT
public:
    Form5(PrintDialogModel &form, QWidget *parent);

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void Command1_Click();
    void Command2_Click();

    PrintDialogModel &m_form;
    std::array<QComboBox *, 5> m_combos{};
    std::array<QLineEdit *, 4> m_boxes{};
    QCheckBox *m_check1 = nullptr;
    QCheckBox *m_check2 = nullptr;
    bool m_centred = false;
};

} // namespace tavro
