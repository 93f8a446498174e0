#include "querytolanguage.h"

QueryToLanguage::QueryToLanguage() = default;
QueryToLanguage::~QueryToLanguage() = default;
QString QueryToLanguage::toStr() const { return mTexte; }
QString QueryToLanguage::text(const CritereRecherche *) { return QString(); } // TODO
void QueryToLanguage::visit(const QuerySearch &) {}
void QueryToLanguage::visit(const CritereOperateur &) {}
void QueryToLanguage::visit(const CritereBooleen &) {}
void QueryToLanguage::visit(const CritereChaine &) {}
void QueryToLanguage::visit(const CritereEnum &) {}
void QueryToLanguage::visit(const CritereEntier &) {}
void QueryToLanguage::visit(const CritereDate &) {}
void QueryToLanguage::visit(const CritereTime &) {}
