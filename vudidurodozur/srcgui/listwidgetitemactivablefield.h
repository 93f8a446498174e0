#ifndef VUDIDURODOZUR_LISTWIDGETITEMACTIVABLEFIELD_H
#define VUDIDURODOZUR_LISTWIDGETITEMACTIVABLEFIELD_H

#include <vudidurodozur/vudidurodozur_export.h>

#include <QtCore/QString>
#include <QtWidgets/QListWidgetItem>

class FieldDescriptor;

/**
 * A check-list item for one field: its text is the field's presentation,
 * its tool tip the field's tool tip, and its check mark says whether the
 * field is on.
 *
 * The item points at the descriptor without owning it; the descriptor
 * (usually the field manager's) must outlive the item.
 */
class VUDIDURODOZUR_EXPORT ListWidgetItemActivableField : public QListWidgetItem
{
public:
    /// Appended to @p liste (may be null), unchecked.
    ListWidgetItemActivableField(const FieldDescriptor &descripteur, QListWidget *liste);
    /// Copies the item and the pointer to the descriptor; the copy is in no list.
    ListWidgetItemActivableField(const ListWidgetItemActivableField &other);
    ~ListWidgetItemActivableField() override;

    /// The field identifier: the descriptor's QUuid as text, braces included.
    QString getUuid() const;
    /// The descriptor given at construction (the same object).
    const FieldDescriptor &descripteur() const;
    /// True exactly when the item is checked.
    bool activated() const;
    void setActivated(bool active);

private:
    ListWidgetItemActivableField &operator=(const ListWidgetItemActivableField &) = delete;

    const FieldDescriptor *mDescripteur;
};

#endif
