/*
 * Pairs a list row with its own copy of a field descriptor, so the row does not depend on the
 * source descriptor's lifetime. setDescriptor is the only place that sets the text. Copying or
 * assigning carries both the item's data and the descriptor.
 */
#include <vudidurodozur/listwidgetitemfielddescriptor.h>

ListWidgetItemFieldDescriptor::ListWidgetItemFieldDescriptor(QListWidget *liste)
    : QListWidgetItem(liste, QListWidgetItem::Type)
    , mDescripteur(nullptr)
{
}

ListWidgetItemFieldDescriptor::ListWidgetItemFieldDescriptor(const ListWidgetItemFieldDescriptor &other)
    : QListWidgetItem(other)
    , mDescripteur(other.mDescripteur)
{
}

ListWidgetItemFieldDescriptor &
ListWidgetItemFieldDescriptor::operator=(const ListWidgetItemFieldDescriptor &other)
{
    QListWidgetItem::operator=(other);
    mDescripteur = other.mDescripteur;
    return *this;
}

ListWidgetItemFieldDescriptor::~ListWidgetItemFieldDescriptor() = default;

void ListWidgetItemFieldDescriptor::setDescriptor(const FieldDescriptor &descripteur)
{
    mDescripteur = descripteur;
    // Until this is called, the row shows no text.
    setText(mDescripteur.presentation());
}

const FieldDescriptor &ListWidgetItemFieldDescriptor::getDescriptor() const
{
    return mDescripteur;
}
