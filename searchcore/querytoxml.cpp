#include "querytoxml.h"

QueryToXml::QueryToXml(QIODevice *device)
    : QXmlStreamWriter(device)
{
}

QueryToXml::~QueryToXml() = default;
int QueryToXml::version() { return 1; }
void QueryToXml::visit(const QuerySearch &) {} // TODO
void QueryToXml::visit(const CritereOperateur &) {}
void QueryToXml::visit(const CritereBooleen &) {}
void QueryToXml::visit(const CritereChaine &) {}
void QueryToXml::visit(const CritereEnum &) {}
void QueryToXml::visit(const CritereEntier &) {}
void QueryToXml::visit(const CritereDate &) {}
void QueryToXml::visit(const CritereTime &) {}
void QueryToXml::ecrireEnTeteCritere(const CritereRecherche &) {}
void QueryToXml::ecrireBornes(const CritereRange &, const int *, const int *) {}
