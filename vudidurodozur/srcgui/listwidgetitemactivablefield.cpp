/*
 * Ties a checkable list row to a field descriptor that it points at but does not own. The row's
 * text and tool tip are copied from the descriptor once, at construction, so later changes to the
 * descriptor do not show. The check state alone records whether the field is on.
 */
#include <vudidurodozur/listwidgetitemactivablefield.h>

#include <searchcore/fielddescriptor.h>

#include <QtCore/QUuid>

ListWidgetItemActivableField::ListWidgetItemActivableField(const FieldDescriptor &descripteur,
                                                           QListWidget *liste)
    : QListWidgetItem(liste, QListWidgetItem::Type)
    , mDescripteur(&descripteur)
{
    setText(descripteur.presentation());
    setToolTip(descripteur.tooltip());
    // Giving the item a check state, even Unchecked, is what makes the list draw a check box for
    // it.
    setCheckState(Qt::Unchecked);
}

ListWidgetItemActivableField::ListWidgetItemActivableField(const ListWidgetItemActivableField &other)
    : QListWidgetItem(other)
    , mDescripteur(other.mDescripteur)
{
}

ListWidgetItemActivableField::~ListWidgetItemActivableField() = default;

QString ListWidgetItemActivableField::getUuid() const
{
    // QUuid::toString() with no argument gives the braced form, so identifiers compare as "{...}"
    // text.
    return mDescripteur->getUuid().toString();
}

const FieldDescriptor &ListWidgetItemActivableField::descripteur() const
{
    return *mDescripteur;
}

bool ListWidgetItemActivableField::activated() const
{
    return checkState() == Qt::Checked;
}

void ListWidgetItemActivableField::setActivated(bool active)
{
    setCheckState(active ? Qt::Checked : Qt::Unchecked);
}
