#ifndef VUDIDURODOZUR_DIALOGEDITFIELDDESCRIPTOR_H
#define VUDIDURODOZUR_DIALOGEDITFIELDDESCRIPTOR_H

#include <vudidurodozur/vudidurodozur_export.h>

#include <QtWidgets/QDialog>

#include <memory>

class FieldDescriptor;

namespace Ui {
class DialogEditFieldDescriptor;
}

/**
 * Shows the ten text properties of a field descriptor in ten line edits
 * and writes them back: field name, presentation, tool tip, construction,
 * filtering type, where, mailing, linked tables (joined and split on ";",
 * empty parts kept), select for creation and temporary table name. Nothing
 * is validated.
 *
 * The dialog holds no descriptor: fromDescriptor() fills it, exec() runs
 * it, toDescriptor() reads it back; accepting or cancelling changes no
 * descriptor by itself.
 *
 * Pass toDescriptor() a copy of a field manager's descriptor unless you
 * mean to change that field: the manager hands out its own descriptors,
 * keys them by field name and shares them with every search, criterion
 * and editor made over it, so writing into one renames or retypes a live
 * field under all of them.
 */
class VUDIDURODOZUR_EXPORT DialogEditFieldDescriptor : public QDialog
{
    Q_OBJECT

public:
    explicit DialogEditFieldDescriptor(QWidget *parent = nullptr);
    ~DialogEditFieldDescriptor() override;

    /// Shows @p descripteur's ten properties.
    void fromDescriptor(const FieldDescriptor &descripteur);
    /// Replaces @p descripteur's ten properties by the texts shown.
    void toDescriptor(FieldDescriptor &descripteur) const;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::DialogEditFieldDescriptor> ui;
};

#endif
