<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DialogAjoutModificationCritereRecherche</name>
    <message>
        <location filename="../vudidurodozur/srcgui/dialogajoutmodificationcritererecherche.ui" line="14"/>
        <source>Définition d&apos;un critére</source>
        <extracomment>Historical spelling (“critére”) kept on purpose; translate normally.</extracomment>
        <translation>Criterion Definition</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/dialogajoutmodificationcritererecherche.ui" line="20"/>
        <source>Champ du critére</source>
        <extracomment>Historical spelling (“critére”) kept on purpose; translate normally.</extracomment>
        <translation>Criterion field</translation>
    </message>
</context>
<context>
    <name>DialogEditFieldDescriptor</name>
    <message>
        <location filename="../vudidurodozur/srcgui/dialogeditfielddescriptor.ui" line="14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/dialogeditfielddescriptor.ui" line="22"/>
        <location filename="../vudidurodozur/srcgui/dialogeditfielddescriptor.ui" line="32"/>
        <source>Field Name</source>
        <translation>Field Name</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/dialogeditfielddescriptor.ui" line="43"/>
        <location filename="../vudidurodozur/srcgui/dialogeditfielddescriptor.ui" line="53"/>
        <source>Presentation</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/dialogeditfielddescriptor.ui" line="64"/>
        <location filename="../vudidurodozur/srcgui/dialogeditfielddescriptor.ui" line="74"/>
        <source>ToolTip</source>
        <translation>Tooltip</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/dialogeditfielddescriptor.ui" line="85"/>
        <location filename="../vudidurodozur/srcgui/dialogeditfielddescriptor.ui" line="95"/>
        <source>Construction</source>
        <translation>Construction</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/dialogeditfielddescriptor.ui" line="106"/>
        <location filename="../vudidurodozur/srcgui/dialogeditfielddescriptor.ui" line="116"/>
        <source>iltrage</source>
        <extracomment>Historical spelling (“iltrage”, for “Filtrage”) kept on purpose; translate normally.</extracomment>
        <translation>Filtering</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/dialogeditfielddescriptor.ui" line="127"/>
        <location filename="../vudidurodozur/srcgui/dialogeditfielddescriptor.ui" line="137"/>
        <source>Where</source>
        <translation>Where</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/dialogeditfielddescriptor.ui" line="148"/>
        <location filename="../vudidurodozur/srcgui/dialogeditfielddescriptor.ui" line="158"/>
        <source>Mailing</source>
        <translation>Mailing</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/dialogeditfielddescriptor.ui" line="179"/>
        <location filename="../vudidurodozur/srcgui/dialogeditfielddescriptor.ui" line="189"/>
        <source>Tables liees</source>
        <extracomment>Historical spelling (“liees”) kept on purpose; translate normally.</extracomment>
        <translation>Linked Tables</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/dialogeditfielddescriptor.ui" line="200"/>
        <location filename="../vudidurodozur/srcgui/dialogeditfielddescriptor.ui" line="210"/>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/dialogeditfielddescriptor.ui" line="221"/>
        <location filename="../vudidurodozur/srcgui/dialogeditfielddescriptor.ui" line="231"/>
        <source>NomTableTemp</source>
        <translation>Temporary Table Name</translation>
    </message>
</context>
<context>
    <name>DialogEditionNomRecherche</name>
    <message>
        <location filename="../vudidurodozur/srcgui/dialogeditionnomrecherche.ui" line="14"/>
        <source>Libelle et description de la recherche</source>
        <extracomment>Historical spelling (“Libelle”) kept on purpose; translate normally.</extracomment>
        <translation>Search Name and Description</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/dialogeditionnomrecherche.ui" line="20"/>
        <location filename="../vudidurodozur/srcgui/dialogeditionnomrecherche.ui" line="26"/>
        <source>Libelle de la recherche</source>
        <extracomment>Historical spelling (“Libelle”) kept on purpose; translate normally.</extracomment>
        <translation>Search name</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/dialogeditionnomrecherche.ui" line="36"/>
        <location filename="../vudidurodozur/srcgui/dialogeditionnomrecherche.ui" line="42"/>
        <source>Description de la recherche</source>
        <translation>Search description</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/dialogeditionnomrecherche.cpp" line="38"/>
        <source>Saisie du libellé de la recherche</source>
        <translation>Search Name Entry</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/dialogeditionnomrecherche.cpp" line="40"/>
        <source>Il faut fournir un libellé pour la recherhce</source>
        <extracomment>Historical spelling (&quot;recherhce&quot;) kept on purpose; translate normally.</extracomment>
        <translation>A name must be given for the search.</translation>
    </message>
</context>
<context>
    <name>DialogSelectionRecherche</name>
    <message>
        <location filename="../vudidurodozur/srcgui/dialogselectionrecherche.ui" line="14"/>
        <source>Chargement recherche</source>
        <translation>Load Search</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/dialogselectionrecherche.ui" line="28"/>
        <location filename="../vudidurodozur/srcgui/dialogselectionrecherche.ui" line="38"/>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/dialogselectionrecherche.ui" line="53"/>
        <location filename="../vudidurodozur/srcgui/dialogselectionrecherche.ui" line="59"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.cpp" line="39"/>
        <source>Critére invalide</source>
        <extracomment>Historical spelling (&quot;Critére&quot;) kept on purpose; translate normally.</extracomment>
        <translation>Invalid Criterion</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.cpp" line="41"/>
        <source>La date de débt doit être antérieure à la date de fin</source>
        <extracomment>Historical spelling (&quot;débt&quot;) kept on purpose; the bounds are times of day.</extracomment>
        <translation>The start time must be earlier than the end time.</translation>
    </message>
</context>
<context>
    <name>StrategieEnregistrementFichier</name>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementfichier.cpp" line="70"/>
        <source>Sélection du fichier</source>
        <translation>Select File</translation>
    </message>
</context>
<context>
    <name>StrategieEnregistrementSql</name>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="139"/>
        <source>dd/MM/yyyy &apos;à&apos; HH:mm</source>
        <extracomment>How the time of a save is written in messages, in local time (QDateTime::toString()).</extracomment>
        <translation>dd/MM/yyyy &apos;at&apos; HH:mm</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="144"/>
        <source>La recherche « %1 » n&apos;est pas dans la base : votre version n&apos;a pas été enregistrée. Utilisez « Enregistrer Sous » pour la garder.</source>
        <translation>The search “%1” is not in the database: your version was not saved. Use “Save As” to keep it.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="218"/>
        <source>La connexion « %1 » à la base appartient à un autre fil d&apos;exécution : elle ne sert que dans celui qui l&apos;a ouverte.</source>
        <translation>The database connection “%1” belongs to another thread: it can only be used in the one that opened it.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="221"/>
        <source>Aucune connexion à une base ne s&apos;appelle « %1 ».</source>
        <translation>No database connection is named “%1”.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="228"/>
        <source>La connexion « %1 » à la base n&apos;est pas ouverte.</source>
        <translation>The database connection “%1” is not open.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="230"/>
        <source>La connexion « %1 » à la base n&apos;est pas ouverte : %2</source>
        <translation>The database connection “%1” is not open: %2</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="236"/>
        <source>Le pilote « %1 » n&apos;est pas pris en charge : les recherches s&apos;enregistrent dans SQLite (QSQLITE) ou PostgreSQL (QPSQL).</source>
        <translation>The driver “%1” is not supported: searches are saved in SQLite (QSQLITE) or PostgreSQL (QPSQL).</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="372"/>
        <source>Les recherches enregistrées de la base ne peuvent pas être préparées : %1</source>
        <translation>The saved searches of the database cannot be prepared: %1</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="424"/>
        <source>La base contient des recherches enregistrées au format %1, plus récent que celui que connaît cette version de la bibliothèque (%2) : mettez-la à jour pour les ouvrir.</source>
        <translation>The database holds searches saved in format %1, newer than the one this version of the library knows (%2): update it to open them.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="433"/>
        <source>La base contient des recherches enregistrées au format %1, qui n&apos;existe pas.</source>
        <translation>The database holds searches saved in format %1, which does not exist.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="451"/>
        <source>Enregistrement refusé</source>
        <translation>Save refused</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="460"/>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="556"/>
        <source>La recherche « %1 » n&apos;a pas été enregistrée : %2</source>
        <translation>The search “%1” was not saved: %2</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="461"/>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="475"/>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="559"/>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="580"/>
        <source>Enregistrement impossible</source>
        <translation>Cannot save</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="474"/>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="577"/>
        <source>La recherche « %1 » ne peut pas être enregistrée : %2</source>
        <translation>The search “%1” cannot be saved: %2</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="490"/>
        <source>La recherche « %1 » n&apos;a pas été ouverte à ce poste depuis la base : votre version n&apos;a pas été enregistrée. Utilisez « Enregistrer Sous » pour la garder.</source>
        <translation>The search “%1” was not opened from the database at this desk: your version was not saved. Use “Save As” to keep it.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="538"/>
        <source>La recherche « %1 » a été supprimée au poste « %2 » le %3 depuis que vous l&apos;avez ouverte : votre version n&apos;a pas été enregistrée. Utilisez « Enregistrer Sous » pour la garder.</source>
        <translation>The search “%1” was deleted at desk “%2” on %3 since you opened it: your version was not saved. Use “Save As” to keep it.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="544"/>
        <source>La recherche « %1 » a été modifiée au poste « %2 » le %3 depuis que vous l&apos;avez ouverte : votre version n&apos;a pas été enregistrée. Utilisez « Enregistrer Sous » pour garder les deux.</source>
        <translation>The search “%1” was changed at desk “%2” on %3 since you opened it: your version was not saved. Use “Save As” to keep both.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="634"/>
        <source>Les recherches enregistrées ne peuvent pas être listées : %1</source>
        <translation>The saved searches cannot be listed: %1</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="663"/>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="698"/>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="807"/>
        <source>La recherche « %1 » ne peut pas être lue : %2</source>
        <translation>The search “%1” cannot be read: %2</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="668"/>
        <source>Aucune recherche enregistrée n&apos;a l&apos;identifiant « %1 ».</source>
        <translation>No saved search has the identifier “%1”.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="672"/>
        <source>La recherche « %1 » a été supprimée au poste « %2 » le %3.</source>
        <translation>The search “%1” was deleted at desk “%2” on %3.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="679"/>
        <source>La recherche « %1 » n&apos;est pas lue : son document de %2 octets dépasse la limite de %3 octets.</source>
        <translation>The search “%1” is not read: its document of %2 bytes exceeds the limit of %3 bytes.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="715"/>
        <source>Suppression refusée</source>
        <translation>Delete refused</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="724"/>
        <source>La recherche « %1 » n&apos;a pas été supprimée : %2</source>
        <translation>The search “%1” was not deleted: %2</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="725"/>
        <source>Suppression impossible</source>
        <translation>Cannot delete</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="734"/>
        <source>Aucune recherche enregistrée n&apos;a l&apos;identifiant « %1 » : rien n&apos;a été supprimé.</source>
        <translation>No saved search has the identifier “%1”: nothing was deleted.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="747"/>
        <source>La recherche « %1 » n&apos;a pas été ouverte à ce poste depuis la base : elle n&apos;a pas été supprimée.</source>
        <translation>The search “%1” was not opened from the database at this desk: it was not deleted.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="789"/>
        <source>La recherche « %1 » a déjà été supprimée au poste « %2 » le %3.</source>
        <translation>The search “%1” was already deleted at desk “%2” on %3.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="793"/>
        <source>La recherche « %1 » a été modifiée au poste « %2 » le %3 depuis que vous l&apos;avez ouverte : elle n&apos;a pas été supprimée.</source>
        <translation>The search “%1” was changed at desk “%2” on %3 since you opened it: it was not deleted.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/strategieenregistrementsql.cpp" line="820"/>
        <source>%1 : %2</source>
        <extracomment>A file that could not be imported, and why.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>WidgetCritereBooleen</name>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterebooleen.ui" line="14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterebooleen.ui" line="26"/>
        <location filename="../vudidurodozur/srcgui/widgetcriterebooleen.ui" line="29"/>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterebooleen.ui" line="36"/>
        <location filename="../vudidurodozur/srcgui/widgetcriterebooleen.ui" line="39"/>
        <source>Non</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>WidgetCritereChaine</name>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.ui" line="14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.ui" line="23"/>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.ui" line="30"/>
        <source>Operateur</source>
        <extracomment>Historical spelling (“Operateur”) kept on purpose; translate normally.</extracomment>
        <translation>Operator</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.ui" line="40"/>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.ui" line="47"/>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.ui" line="54"/>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.ui" line="57"/>
        <source>Inverser l&apos;opération</source>
        <translation>Invert the operation</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.cpp" line="15"/>
        <source>est défini</source>
        <translation>is set</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.cpp" line="16"/>
        <source>est égale à</source>
        <translation>is equal to</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.cpp" line="17"/>
        <source>est similaire à</source>
        <translation>is like</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.cpp" line="18"/>
        <source>commence par</source>
        <translation>starts with</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.cpp" line="20"/>
        <source>fini par</source>
        <extracomment>Historical spelling (&quot;fini par&quot;) kept on purpose; translate normally.</extracomment>
        <translation>ends with</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.cpp" line="21"/>
        <source>contient</source>
        <translation>contains</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.cpp" line="47"/>
        <source>Critére chaine</source>
        <extracomment>Historical spelling (&quot;Critére chaine&quot;) kept on purpose; translate normally.</extracomment>
        <translation>Text Criterion</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.cpp" line="48"/>
        <source>Le texte doit être défini</source>
        <translation>The text must be filled in.</translation>
    </message>
</context>
<context>
    <name>WidgetCritereDate</name>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="22"/>
        <source>Type de période</source>
        <translation>Period type</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="33"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="43"/>
        <source>Est défini</source>
        <translation>Is set</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="67"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="87"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="97"/>
        <source>Valeur =</source>
        <translation>Value =</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="77"/>
        <source>Valeur = </source>
        <translation>Value = </translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="100"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="203"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="316"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="432"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="531"/>
        <source>Nombre de périodes</source>
        <translation>Number of periods</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="116"/>
        <source>Type de période (Valeur =)</source>
        <translation>Period type (Value =)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="120"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="223"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="336"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="452"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="551"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="125"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="228"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="341"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="457"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="556"/>
        <source>Années</source>
        <translation>Years</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="130"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="233"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="346"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="462"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="561"/>
        <source>Trimestres</source>
        <translation>Quarters</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="135"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="238"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="351"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="467"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="566"/>
        <source>Mois</source>
        <translation>Months</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="140"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="243"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="356"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="472"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="571"/>
        <source>Semaines</source>
        <translation>Weeks</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="145"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="248"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="361"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="477"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="576"/>
        <source>Jours</source>
        <translation>Days</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="170"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="190"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="200"/>
        <source>Valeur &lt;=</source>
        <translation>Value &lt;=</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="180"/>
        <source>Valeur &lt;= </source>
        <translation>Value &lt;= </translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="219"/>
        <source>Type de période (Valeur &lt;=)</source>
        <translation>Period type (Value &lt;=)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="256"/>
        <source>Strictement avant</source>
        <translation>Strictly before</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="283"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="303"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="313"/>
        <source>Valeur &gt;=</source>
        <translation>Value &gt;=</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="293"/>
        <source>Valeur &gt;= </source>
        <translation>Value &gt;= </translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="332"/>
        <source>Type de période (Valeur &gt;=)</source>
        <translation>Period type (Value &gt;=)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="369"/>
        <source>Strictement aprés</source>
        <extracomment>Historical spelling (“aprés”) kept on purpose; translate normally.</extracomment>
        <translation>Strictly after</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="396"/>
        <source>Valeur aprés et avant</source>
        <extracomment>Historical spelling (“aprés”) kept on purpose; translate normally.</extracomment>
        <translation>Value after and before</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="406"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="416"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="429"/>
        <source>Valeur aprés</source>
        <extracomment>Historical spelling (“aprés”) kept on purpose; translate normally.</extracomment>
        <translation>Value after</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="448"/>
        <source>Type de période (Valeur aprés)</source>
        <extracomment>Historical spelling (“aprés”) kept on purpose; translate normally.</extracomment>
        <translation>Period type (Value after)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="485"/>
        <source>Valeur aprés stricte</source>
        <extracomment>Historical spelling (“aprés”) kept on purpose; translate normally.</extracomment>
        <translation>Value strictly after</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="495"/>
        <source>et avant</source>
        <translation>and before</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="502"/>
        <source>Valeur avant stricte</source>
        <translation>Value strictly before</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="512"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="528"/>
        <source>Valeur avant</source>
        <translation>Value before</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="547"/>
        <source>Type de période (Valeur avant)</source>
        <translation>Period type (Value before)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="599"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="602"/>
        <source>Inverser l&apos;opérateur</source>
        <translation>Invert the operator</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.cpp" line="288"/>
        <source>%1 &lt; (avant)</source>
        <translation>%1 &lt; (before)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.cpp" line="289"/>
        <source>%1 &lt;= (avant)</source>
        <translation>%1 &lt;= (before)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.cpp" line="293"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.cpp" line="297"/>
        <source>%1 &gt; (aprés)</source>
        <extracomment>Historical spelling (&quot;aprés&quot;) kept on purpose; translate normally.</extracomment>
        <translation>%1 &gt; (after)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.cpp" line="293"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.cpp" line="297"/>
        <source>%1 &gt;= (aprés)</source>
        <translation>%1 &gt;= (after)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.cpp" line="301"/>
        <source>et &lt; (avant)</source>
        <translation>and &lt; (before)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.cpp" line="304"/>
        <source>et &lt;= (avant</source>
        <translation>and &lt;= (before</translation>
    </message>
</context>
<context>
    <name>WidgetCritereEntier</name>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="25"/>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="32"/>
        <source>Est défini</source>
        <translation>Is set</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="43"/>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="63"/>
        <source>Valeur =</source>
        <translation>Value =</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="50"/>
        <source>Valeur = </source>
        <translation>Value = </translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="83"/>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="103"/>
        <source>Valeur &lt;=</source>
        <translation>Value &lt;=</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="90"/>
        <source>Valeur &lt;= </source>
        <translation>Value &lt;= </translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="119"/>
        <source>Strictement avant</source>
        <translation>Strictly before</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="130"/>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="150"/>
        <source>Valeur &gt;=</source>
        <translation>Value &gt;=</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="137"/>
        <source>Valeur &gt;= </source>
        <translation>Value &gt;= </translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="166"/>
        <source>Strictement aprés</source>
        <extracomment>Historical spelling (“aprés”) kept on purpose; translate normally.</extracomment>
        <translation>Strictly after</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="177"/>
        <source>Valeur aprés et avant</source>
        <extracomment>Historical spelling (“aprés”) kept on purpose; translate normally.</extracomment>
        <translation>Value after and before</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="184"/>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="194"/>
        <source>Valeur aprés</source>
        <extracomment>Historical spelling (“aprés”) kept on purpose; translate normally.</extracomment>
        <translation>Value after</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="213"/>
        <source>Valeur aprés stricte</source>
        <extracomment>Historical spelling (“aprés”) kept on purpose; translate normally.</extracomment>
        <translation>Value strictly after</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="220"/>
        <source>et avant</source>
        <translation>and before</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="227"/>
        <source>Valeur avant stricte</source>
        <translation>Value strictly before</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="234"/>
        <source>Valeur avant</source>
        <translation>Value before</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="257"/>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="264"/>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="274"/>
        <source>Parmis</source>
        <extracomment>Historical spelling (“Parmis”) kept on purpose; translate normally.</extracomment>
        <translation>Among</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="277"/>
        <source>Nombres séparés par des virgules</source>
        <translation>Numbers separated by commas</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="286"/>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="289"/>
        <source>Inverser l&apos;opérateur</source>
        <translation>Invert the operator</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="90"/>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="99"/>
        <source>Paramétre invalide</source>
        <extracomment>Historical spelling (&quot;Paramétre&quot;) kept on purpose; translate normally.</extracomment>
        <translation>Invalid Parameter</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="93"/>
        <source>La valeur max doit être supérieur à la valeur min</source>
        <extracomment>Historical wording (&quot;supérieur&quot;, not agreed) kept on purpose; translate normally.</extracomment>
        <translation>The maximum value must be greater than the minimum value.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="100"/>
        <source>Les valeurs de la liste doivent être comprises entre 0 et %1</source>
        <translation>The values in the list must be between 0 and %1.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="234"/>
        <source>%1 &lt; (avant)</source>
        <translation>%1 &lt; (before)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="235"/>
        <source>%1 &lt;= (avant)</source>
        <translation>%1 &lt;= (before)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="237"/>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="242"/>
        <source>%1 &gt; (aprés)</source>
        <extracomment>Historical spelling (&quot;aprés&quot;) kept on purpose; translate normally.</extracomment>
        <translation>%1 &gt; (after)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="240"/>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="245"/>
        <source>%1 &gt;= (aprés)</source>
        <translation>%1 &gt;= (after)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="246"/>
        <source>et &lt; (avant)</source>
        <translation>and &lt; (before)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="249"/>
        <source>et &lt;= (avant</source>
        <translation>and &lt;= (before</translation>
    </message>
</context>
<context>
    <name>WidgetCritereEnum</name>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereenum.ui" line="14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereenum.ui" line="20"/>
        <location filename="../vudidurodozur/srcgui/widgetcritereenum.ui" line="26"/>
        <source>Liste des énumérés</source>
        <translation>List of values</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereenum.ui" line="23"/>
        <source>Liste des valeurs disponibles.</source>
        <translation>List of the available values.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereenum.ui" line="29"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;Liste des valeurs disponibles.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;List of the available values.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereenum.ui" line="41"/>
        <location filename="../vudidurodozur/srcgui/widgetcritereenum.ui" line="44"/>
        <source>Inverser l&apos;opérateur</source>
        <translation>Invert the operator</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereenum.cpp" line="62"/>
        <source>Définition invalide</source>
        <translation>Invalid Definition</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereenum.cpp" line="64"/>
        <source>Au moins une valeur doit être cochée afin que le critére soit valide.</source>
        <extracomment>Historical spelling (&quot;critére&quot;) kept on purpose; translate normally.</extracomment>
        <translation>At least one value must be checked for the criterion to be valid.</translation>
    </message>
</context>
<context>
    <name>WidgetCritereTime</name>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.ui" line="14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.ui" line="20"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.ui" line="30"/>
        <source>Aprés</source>
        <extracomment>Historical spelling (“Aprés”) kept on purpose; translate normally.</extracomment>
        <translation>After</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.ui" line="33"/>
        <source>Heure de limite inférieure.</source>
        <translation>Lower time limit.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.ui" line="36"/>
        <source>Limite inférieure</source>
        <translation>Lower limit</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.ui" line="39"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;Heure de limite inférieure.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;Lower time limit.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.ui" line="51"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.ui" line="61"/>
        <source>Avant</source>
        <translation>Before</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.ui" line="64"/>
        <source>Heure de limite supérieure.</source>
        <translation>Upper time limit.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.ui" line="67"/>
        <source>Limite supérieure</source>
        <translation>Upper limit</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.ui" line="70"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;Heure de limite supérieure.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;Upper time limit.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.ui" line="82"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.ui" line="85"/>
        <source>Inverser l&apos;opération</source>
        <translation>Invert the operation</translation>
    </message>
</context>
<context>
    <name>WidgetEditionRecherche</name>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="21"/>
        <source>Mode de recherche expert</source>
        <translation>Expert search mode</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="24"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le mode de recherche expert permet de définir sois même des recherches. Le nombre d&apos;informations consultables, les différents filtres définissables et l&apos;ordre des informations fournisse un outils trés puissant mais complexe à utiliser.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Il est nécessaire de consulter le manuel utilisateur afin de bien comprendre l&apos;utilisation de cette fonction.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; text-decoration: underline;&quot;&gt;ATTENTION:&lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt; certaines recherches peuvent nécessiter d&apos;important calculs qui pourraient bloquer la machine pendant quelques instants.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>Historical wording (“sois même”, “fournisse un outils trés”, “d&apos;important calculs”) kept on purpose; translate normally and keep the markup.</extracomment>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;The expert search mode lets you define searches yourself. The amount of information available, the various filters that can be defined and the ordering of the information make it a very powerful but complex tool.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Please read the user manual to fully understand how to use this feature.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; text-decoration: underline;&quot;&gt;WARNING:&lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt; some searches may require heavy computation that could freeze the computer for a few moments.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="42"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="67"/>
        <source>Filtres définis</source>
        <translation>Defined filters</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="45"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="70"/>
        <source>Les critéres permetten de définir quelles informations concerver, par exemple les adhérents hommes ou femmes, les adhérents abonnés depuis moins d&apos;un an ou les adhérents non venu depuis 21 jours.
Un click droit permet d&apos;accéder à un menu contextuel permettant d&apos;ajouter, de supprimer ou de modifier les critéres.</source>
        <extracomment>Historical spelling (“critéres”, “permetten”, “concerver”, “non venu”) kept on purpose; translate normally.</extracomment>
        <translation>Criteria define which records to keep, for example male or female members, members who subscribed less than a year ago, or members who have not come for 21 days.
A right click opens a context menu to add, delete or modify criteria.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="49"/>
        <source>Filtres</source>
        <translation>Filters</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="90"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="123"/>
        <source>Permet de définir et d&apos;ordonner les informations à afficher</source>
        <translation>Choose and order the information to display</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="126"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Cette zone permet de sélectionner les informations à afficher en cochant les cases correspondantes et d&apos;ordonner les colonnes dans le résultat de la recherche en utilisant les boutons présents à gauche.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;In this area you select the information to display by checking the matching boxes, and order the columns of the search result with the buttons on the left.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="133"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="259"/>
        <source>Sélection des champs</source>
        <translation>Field selection</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="169"/>
        <source>Descendre l&apos;item sélectionnée (Sélection des champs)</source>
        <extracomment>Historical agreement (“l&apos;item sélectionnée”) kept on purpose; translate normally.</extracomment>
        <translation>Move the selected item down (Field selection)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="172"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="313"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="395"/>
        <source>Permet de définir l&apos;ordre d&apos;apparition des informations.</source>
        <translation>Sets the order in which the information appears.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="175"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="494"/>
        <source>Descendre l&apos;item sélectionnée</source>
        <extracomment>Historical agreement (“l&apos;item sélectionnée”) kept on purpose; translate normally.</extracomment>
        <translation>Move the selected item down</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="178"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Permet de descendre l&apos;item sélectionner.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Permet de définir l&apos;ordre d&apos;apparition des informations.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>Historical spelling (“sélectionner” for “sélectionné”) kept on purpose; translate normally and keep the markup.</extracomment>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Moves the selected item down.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Sets the order in which the information appears.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="186"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="222"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="327"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="373"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="409"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="505"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="541"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="652"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="698"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="734"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="205"/>
        <source>Positionner en base l&apos;item sélectionnée (Sélection des champs)</source>
        <extracomment>Historical wording (“en base”, “sélectionnée”) kept on purpose; translate normally.</extracomment>
        <translation>Move the selected item to the bottom (Field selection)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="208"/>
        <source>Permet de positionner l&apos;item sélectionnée tout en bas. Permet de définir l&apos;ordre d&apos;apparition des informations.</source>
        <extracomment>Historical agreement (“l&apos;item sélectionnée”) kept on purpose; translate normally.</extracomment>
        <translation>Moves the selected item to the very bottom. Sets the order in which the information appears.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="211"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="530"/>
        <source>Positionner en base  l&apos;item sélectionnée</source>
        <extracomment>Historical wording (“en base”, two blanks, “sélectionnée”) kept on purpose; translate normally with single spaces.</extracomment>
        <translation>Move the selected item to the bottom</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="214"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="533"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Permet de positionner l&apos;item sélectionnée tout en bas.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Permet de définir l&apos;ordre d&apos;apparition des informations.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>Historical agreement (“l&apos;item sélectionnée”) kept on purpose; translate normally and keep the markup.</extracomment>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Moves the selected item to the very bottom.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Sets the order in which the information appears.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="262"/>
        <source>Cochez les cases des informations à afficher. Les informations cochées apparaîtront dans leur odre de présentation.</source>
        <extracomment>Historical spelling (“odre”) kept on purpose; translate normally.</extracomment>
        <translation>Check the boxes of the information to display. The checked information will appear in its display order.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="268"/>
        <source>Zone de sélection des informations à afficher</source>
        <translation>Selection of the information to display</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="271"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Cochez les cases des informations à afficher.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Les informations cochées apparaîtront dans leur odre de présentation.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>Historical spelling (“odre”) kept on purpose; translate normally and keep the markup.</extracomment>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Check the boxes of the information to display.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;The checked information will appear in its display order.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="310"/>
        <source>Positionner en haut les items cochés (Sélection des champs)</source>
        <extracomment>Moves every checked item, not the selected one, to the top of the list.</extracomment>
        <translation>Move the checked items to the top (Field selection)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="316"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="362"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="641"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="687"/>
        <source>Positionner en haut  l&apos;item sélectionnée</source>
        <extracomment>Historical wording (two blanks, “sélectionnée”) kept on purpose; translate normally with single spaces.</extracomment>
        <translation>Move the selected item to the top</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="319"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="365"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Permet de monter l&apos;item sélectionnée tout en haut.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Permet de définir l&apos;ordre d&apos;apparition des informations.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>Historical agreement (“l&apos;item sélectionnée”) kept on purpose; translate normally and keep the markup.</extracomment>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Moves the selected item to the very top.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Sets the order in which the information appears.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="356"/>
        <source>Positionner en haut l&apos;item sélectionnée (Sélection des champs)</source>
        <extracomment>Historical agreement (“l&apos;item sélectionnée”) kept on purpose; translate normally.</extracomment>
        <translation>Move the selected item to the top (Field selection)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="359"/>
        <source>Permet de monter l&apos;item sélectionnée tout en haut. Permet de définir l&apos;ordre d&apos;apparition des informations.</source>
        <extracomment>Historical agreement (“l&apos;item sélectionnée”) kept on purpose; translate normally.</extracomment>
        <translation>Moves the selected item to the very top. Sets the order in which the information appears.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="392"/>
        <source>Monter l&apos;item sélectionnée (Sélection des champs)</source>
        <extracomment>Historical agreement (“l&apos;item sélectionnée”) kept on purpose; translate normally.</extracomment>
        <translation>Move the selected item up (Field selection)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="398"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="723"/>
        <source>Monter l&apos;item sélectionnée</source>
        <extracomment>Historical agreement (“l&apos;item sélectionnée”) kept on purpose; translate normally.</extracomment>
        <translation>Move the selected item up</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="401"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Monter l&apos;item sélectionner.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Permet de définir l&apos;ordre d&apos;apparition des informations.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>Historical spelling (“sélectionner” for “sélectionné”) kept on purpose; translate normally and keep the markup.</extracomment>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Moves the selected item up.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Sets the order in which the information appears.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="449"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="578"/>
        <source>Trier Par</source>
        <translation>Sort By</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="488"/>
        <source>Descendre l&apos;item sélectionnée (Trier Par)</source>
        <extracomment>Historical agreement (“l&apos;item sélectionnée”) kept on purpose; translate normally.</extracomment>
        <translation>Move the selected item down (Sort By)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="491"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="638"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="720"/>
        <source>Permet de définir l&apos;ordre d&apos;affichage des lignes de résultats.</source>
        <translation>Sets the display order of the result rows.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="497"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Permet de descendre l&apos;item sélectionner.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Permet de définir l&apos;ordre d&apos;affichage des lignes de résultats.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>Historical spelling (“sélectionner” for “sélectionné”) kept on purpose; translate normally and keep the markup.</extracomment>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Moves the selected item down.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Sets the display order of the result rows.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="524"/>
        <source>Positionner en base l&apos;item sélectionnée (Trier Par)</source>
        <extracomment>Historical wording (“en base”, “sélectionnée”) kept on purpose; translate normally.</extracomment>
        <translation>Move the selected item to the bottom (Sort By)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="527"/>
        <source>Permet de positionner l&apos;item sélectionnée tout en bas. Permet de définir l&apos;ordre d&apos;affichage des lignes de résultats.</source>
        <extracomment>Historical agreement (“l&apos;item sélectionnée”) kept on purpose; translate normally.</extracomment>
        <translation>Moves the selected item to the very bottom. Sets the display order of the result rows.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="581"/>
        <source>Cochez les cases pour définir les champs définissant l&apos;ordre d&apos;affichage des lignes de résultats. Les informations cochées seront utilisée afin de trier le résultat. Utiliséz le click droit afin d&apos;accéder à un menu contextuel permettant de définir l&apos;ordre de tri pour le critére (croissant ou decroissant).</source>
        <extracomment>Historical spelling (“utilisée”, “Utiliséz”, “critére”, “decroissant”) kept on purpose; translate normally.</extracomment>
        <translation>Check the boxes of the fields that set the display order of the result rows. The checked information will be used to sort the result. Right-click to open a context menu that sets the sort order of the criterion (ascending or descending).</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="587"/>
        <source>Zone de définission de l&apos;ordre d&apos;affichage des résultats.</source>
        <extracomment>Historical spelling (“définission”) kept on purpose; translate normally.</extracomment>
        <translation>Definition of the display order of the results.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="590"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Cochez les cases pour définir les champs définissant l&apos;ordre d&apos;affichage des lignes de résultats.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Les informations cochées seront utilisée afin de trier le résultat.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Par exemple on peut utiliser le trie afin de trier les résulats par nom/prénom ou par age ou par anciennetée.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Utiliséz le click droit afin d&apos;accéder à un menu contextuel permettant de définir l&apos;ordre de tri pour le critére (croissant ou decroissant).&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>Historical spelling (“utilisée”, “trie”, “résulats”, “anciennetée”, “Utiliséz”, “critére”, “decroissant”) kept on purpose; translate normally and keep the markup.</extracomment>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Check the boxes of the fields that set the display order of the result rows.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;The checked information will be used to sort the result.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;For example, the results can be sorted by last name/first name, by age or by seniority.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Right-click to open a context menu that sets the sort order of the criterion (ascending or descending).&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="635"/>
        <source>Positionner en haut les items cochés (Trier Par)</source>
        <extracomment>Moves every checked item, not the selected one, to the top of the list.</extracomment>
        <translation>Move the checked items to the top (Sort By)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="644"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="690"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Permet de monter l&apos;item sélectionnée tout en haut.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Permet de définir l&apos;ordre d&apos;affichage des lignes de résultats.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>Historical agreement (“l&apos;item sélectionnée”) kept on purpose; translate normally and keep the markup.</extracomment>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Moves the selected item to the very top.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Sets the display order of the result rows.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="681"/>
        <source>Positionner en haut l&apos;item sélectionnée (Trier Par)</source>
        <extracomment>Historical agreement (“l&apos;item sélectionnée”) kept on purpose; translate normally.</extracomment>
        <translation>Move the selected item to the top (Sort By)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="684"/>
        <source>Permet de monter l&apos;item sélectionnée tout en haut. Permet de définir l&apos;ordre d&apos;affichage des lignes de résultats.</source>
        <extracomment>Historical agreement (“l&apos;item sélectionnée”) kept on purpose; translate normally.</extracomment>
        <translation>Moves the selected item to the very top. Sets the display order of the result rows.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="717"/>
        <source>Monter l&apos;item sélectionnée (Trier Par)</source>
        <extracomment>Historical agreement (“l&apos;item sélectionnée”) kept on purpose; translate normally.</extracomment>
        <translation>Move the selected item up (Sort By)</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="726"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Monter l&apos;item sélectionner.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Permet de définir l&apos;ordre d&apos;affichage des lignes de résultats.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>Historical spelling (“sélectionner” for “sélectionné”) kept on purpose; translate normally and keep the markup.</extracomment>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Moves the selected item up.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Sets the display order of the result rows.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="774"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="777"/>
        <source>Grouper les résultats</source>
        <translation>Group the results</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="792"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="810"/>
        <source>Affichage de la recherche en language humain</source>
        <extracomment>Historical spelling (“language”) kept on purpose; translate normally.</extracomment>
        <translation>The search in plain language</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="795"/>
        <source>Cette zone permet de consulter la recherche exprimée en language humain. Ceci permet de mieux appréhender la recherche définie.</source>
        <extracomment>Historical spelling (“language”) kept on purpose; translate normally.</extracomment>
        <translation>This area shows the search expressed in plain language. This helps to understand the search defined.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.ui" line="813"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Cette zone permet de consulter la recherche exprimée en language humain.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ceci permet de mieux appréhender la recherche définie.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>Historical spelling (“language”) kept on purpose; translate normally and keep the markup.</extracomment>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This area shows the search expressed in plain language.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This helps to understand the search defined.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="174"/>
        <source>Et/Ou</source>
        <translation>And/Or</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="176"/>
        <source>Créer et/ou</source>
        <translation>Create and/or</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="179"/>
        <source>Ajouter critére</source>
        <extracomment>Historical spelling (&quot;critére&quot;) kept on purpose; translate normally.</extracomment>
        <translation>Add criterion</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="182"/>
        <source>Modifier critére</source>
        <extracomment>Historical spelling (&quot;critére&quot;) kept on purpose; translate normally.</extracomment>
        <translation>Modify criterion</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="185"/>
        <source>Supprimer critére</source>
        <extracomment>Historical spelling (&quot;critére&quot;) kept on purpose; translate normally.</extracomment>
        <translation>Delete criterion</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="688"/>
        <source>l&apos;affichage de « %1 »</source>
        <translation>showing “%1”</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="688"/>
        <source>le masquage de « %1 »</source>
        <translation>hiding “%1”</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="715"/>
        <source>le tri par « %1 »</source>
        <translation>sorting by “%1”</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="715"/>
        <source>l&apos;abandon du tri par « %1 »</source>
        <translation>no longer sorting by “%1”</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="844"/>
        <source>le déplacement des champs de tri</source>
        <translation>moving the sort fields</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="845"/>
        <source>le déplacement des champs affichés</source>
        <translation>moving the displayed fields</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="905"/>
        <source>Ordre Ascendant/Descendant</source>
        <translation>Ascending/Descending Order</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="924"/>
        <source>l&apos;ordre de tri de « %1 »</source>
        <translation>changing the sort order of “%1”</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="1006"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="1020"/>
        <source>l&apos;ajout d&apos;un critère</source>
        <translation>adding a criterion</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="1047"/>
        <source>l&apos;ajout d&apos;un groupe</source>
        <translation>adding a group</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="1069"/>
        <source>Modification d&apos;un critére</source>
        <extracomment>Historical spelling (&quot;critére&quot;) kept on purpose; translate normally.</extracomment>
        <translation>Modify a Criterion</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="1071"/>
        <source>Le champ « %1 » de ce critére ne peut pas être modifié ici : ce critére peut seulement être supprimé.</source>
        <extracomment>Historical spelling (&quot;critére&quot;) kept on purpose; translate normally.</extracomment>
        <translation>The field “%1” of this criterion cannot be modified here: this criterion can only be deleted.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="1086"/>
        <source>la modification d&apos;un critère</source>
        <translation>modifying a criterion</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="1104"/>
        <source>Suppression d&apos;un critére</source>
        <extracomment>Historical spelling (&quot;critére&quot;) kept on purpose; translate normally.</extracomment>
        <translation>Delete a Criterion</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="1106"/>
        <source>Confirmez-vous la suppression du critére &apos;%1&apos;?</source>
        <extracomment>Historical spelling (&quot;critére&quot;) kept on purpose; translate normally.</extracomment>
        <translation>Do you confirm the deletion of the criterion &apos;%1&apos;?</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="1117"/>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="1131"/>
        <source>la suppression d&apos;un critère</source>
        <translation>deleting a criterion</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="1152"/>
        <source>le changement Et/Ou</source>
        <translation>switching And/Or</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="1190"/>
        <source>Annuler</source>
        <extracomment>The undo action; %1 names the edit: &quot;Annuler l&apos;ajout d&apos;un critère&quot;.</extracomment>
        <translation>Undo</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="1190"/>
        <source>Annuler %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="1193"/>
        <source>Rétablir</source>
        <extracomment>The redo action; %1 names the edit: &quot;Rétablir l&apos;ajout d&apos;un critère&quot;.</extracomment>
        <translation>Redo</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="1193"/>
        <source>Rétablir %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgeteditionrecherche.cpp" line="1256"/>
        <source>le regroupement des résultats</source>
        <translation>grouping the results</translation>
    </message>
</context>
<context>
    <name>WidgetRechercheAvance</name>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.ui" line="14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.ui" line="20"/>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="90"/>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="98"/>
        <source>Nouveau</source>
        <translation>New</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="100"/>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="103"/>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="105"/>
        <source>Enregistrer Sous</source>
        <translation>Save As</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="108"/>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="111"/>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="114"/>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="116"/>
        <source>Importer</source>
        <translation>Import</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="170"/>
        <source>Recherche avancée</source>
        <translation>Advanced search</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="174"/>
        <source>Autres actions</source>
        <translation>More actions</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="371"/>
        <source>Recherche modifiée</source>
        <translation>Search Modified</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="371"/>
        <source>La recherche a été modifiée. Voulez-vous l&apos;enregistrer?</source>
        <translation>The search has been modified. Do you want to save it?</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="389"/>
        <source>Suppression d&apos;une recherche</source>
        <translation>Delete a Search</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="390"/>
        <source>Confirmez-vous la suppression de la recherche?</source>
        <translation>Do you confirm the deletion of the search?</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="410"/>
        <source>Nom du fichier d&apos;export</source>
        <translation>Export File Name</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="416"/>
        <source>Export d&apos;une recherche</source>
        <translation>Export a Search</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="417"/>
        <source>L&apos;exportation vers le fichier &apos;%1&apos; a échoué : %2</source>
        <translation>Exporting to the file &apos;%1&apos; failed: %2</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="425"/>
        <source>Nom du fichier à importer</source>
        <translation>File to Import</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="432"/>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="450"/>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="457"/>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="460"/>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="464"/>
        <source>Import d&apos;une recherche</source>
        <translation>Import a Search</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="433"/>
        <source>%1 L&apos;importation s&apos;arrête à ce fichier.</source>
        <translation>%1 The import stops at this file.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="450"/>
        <source>L&apos;importation du fichier a échoué</source>
        <translation>Importing the file failed.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="458"/>
        <source>La stratégie d&apos;enregistrement n&apos;est pas définie</source>
        <translation>The storage strategy is not set.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="461"/>
        <source>L&apos;importation du fichier &apos;%1&apos; a réussi</source>
        <translation>The file &apos;%1&apos; was imported successfully.</translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetrechercheavance.cpp" line="465"/>
        <source>L&apos;importation du fichier &apos;%1&apos; a échoué</source>
        <translation>Importing the file &apos;%1&apos; failed.</translation>
    </message>
</context>
</TS>
