#ifndef VUDIDURODOZUR_LISTWIDGETITEMFIELDDESCRIPTOR_H
#define VUDIDURODOZUR_LISTWIDGETITEMFIELDDESCRIPTOR_H

#include <vudidurodozur/vudidurodozur_export.h>

#include <searchcore/fielddescriptor.h>

#include <QtWidgets/QListWidgetItem>

/**
 * A list item that carries its own copy of a field descriptor, for hosts
 * that list fields; its text is the descriptor's presentation. The query
 * editor does not use it.
 */
class VUDIDURODOZUR_EXPORT ListWidgetItemFieldDescriptor : public QListWidgetItem
{
public:
    /// Appended to @p liste (may be null), with a default descriptor without field manager.
    explicit ListWidgetItemFieldDescriptor(QListWidget *liste);
    /// Copies the item and the descriptor; the copy is in no list.
    ListWidgetItemFieldDescriptor(const ListWidgetItemFieldDescriptor &other);
    ListWidgetItemFieldDescriptor &operator=(const ListWidgetItemFieldDescriptor &other);
    ~ListWidgetItemFieldDescriptor() override;

    /// Keeps a copy of @p descripteur and shows its presentation.
    void setDescriptor(const FieldDescriptor &descripteur);
    const FieldDescriptor &getDescriptor() const;

private:
    FieldDescriptor mDescripteur;
};

#endif
