<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CritereEnumDOW</name>
    <message>
        <location filename="../searchcore/critereenumdow.cpp" line="12"/>
        <source>Lundi</source>
        <extracomment>Weekday. The French name is also the value searches store; the translation is only shown.</extracomment>
        <translation>Monday</translation>
    </message>
    <message>
        <location filename="../searchcore/critereenumdow.cpp" line="14"/>
        <source>Mardi</source>
        <extracomment>Weekday. The French name is also the value searches store; the translation is only shown.</extracomment>
        <translation>Tuesday</translation>
    </message>
    <message>
        <location filename="../searchcore/critereenumdow.cpp" line="16"/>
        <source>Mercredi</source>
        <extracomment>Weekday. The French name is also the value searches store; the translation is only shown.</extracomment>
        <translation>Wednesday</translation>
    </message>
    <message>
        <location filename="../searchcore/critereenumdow.cpp" line="18"/>
        <source>Jeudi</source>
        <extracomment>Weekday. The French name is also the value searches store; the translation is only shown.</extracomment>
        <translation>Thursday</translation>
    </message>
    <message>
        <location filename="../searchcore/critereenumdow.cpp" line="20"/>
        <source>Vendredi</source>
        <extracomment>Weekday. The French name is also the value searches store; the translation is only shown.</extracomment>
        <translation>Friday</translation>
    </message>
    <message>
        <location filename="../searchcore/critereenumdow.cpp" line="22"/>
        <source>Samedi</source>
        <extracomment>Weekday. The French name is also the value searches store; the translation is only shown.</extracomment>
        <translation>Saturday</translation>
    </message>
    <message>
        <location filename="../searchcore/critereenumdow.cpp" line="24"/>
        <source>Dimanche</source>
        <extracomment>Weekday. The French name is also the value searches store; the translation is only shown.</extracomment>
        <translation>Sunday</translation>
    </message>
</context>
<context>
    <name>CritereEnumMonth</name>
    <message>
        <location filename="../searchcore/critereenummonth.cpp" line="12"/>
        <source>Janvier</source>
        <extracomment>Month. The French name is also the value searches store; the translation is only shown.</extracomment>
        <translation>January</translation>
    </message>
    <message>
        <location filename="../searchcore/critereenummonth.cpp" line="14"/>
        <source>Février</source>
        <extracomment>Month. The French name is also the value searches store; the translation is only shown.</extracomment>
        <translation>February</translation>
    </message>
    <message>
        <location filename="../searchcore/critereenummonth.cpp" line="16"/>
        <source>Mars</source>
        <extracomment>Month. The French name is also the value searches store; the translation is only shown.</extracomment>
        <translation>March</translation>
    </message>
    <message>
        <location filename="../searchcore/critereenummonth.cpp" line="18"/>
        <source>Avril</source>
        <extracomment>Month. The French name is also the value searches store; the translation is only shown.</extracomment>
        <translation>April</translation>
    </message>
    <message>
        <location filename="../searchcore/critereenummonth.cpp" line="20"/>
        <source>Mai</source>
        <extracomment>Month. The French name is also the value searches store; the translation is only shown.</extracomment>
        <translation>May</translation>
    </message>
    <message>
        <location filename="../searchcore/critereenummonth.cpp" line="22"/>
        <source>Juin</source>
        <extracomment>Month. The French name is also the value searches store; the translation is only shown.</extracomment>
        <translation>June</translation>
    </message>
    <message>
        <location filename="../searchcore/critereenummonth.cpp" line="24"/>
        <source>Juillet</source>
        <extracomment>Month. The French name is also the value searches store; the translation is only shown.</extracomment>
        <translation>July</translation>
    </message>
    <message>
        <location filename="../searchcore/critereenummonth.cpp" line="26"/>
        <source>Août</source>
        <extracomment>Month. The French name is also the value searches store; the translation is only shown.</extracomment>
        <translation>August</translation>
    </message>
    <message>
        <location filename="../searchcore/critereenummonth.cpp" line="28"/>
        <source>Septembre</source>
        <extracomment>Month. The French name is also the value searches store; the translation is only shown.</extracomment>
        <translation>September</translation>
    </message>
    <message>
        <location filename="../searchcore/critereenummonth.cpp" line="30"/>
        <source>Octobre</source>
        <extracomment>Month. The French name is also the value searches store; the translation is only shown.</extracomment>
        <translation>October</translation>
    </message>
    <message>
        <location filename="../searchcore/critereenummonth.cpp" line="32"/>
        <source>Novembre</source>
        <extracomment>Month. The French name is also the value searches store; the translation is only shown.</extracomment>
        <translation>November</translation>
    </message>
    <message>
        <location filename="../searchcore/critereenummonth.cpp" line="34"/>
        <source>Décembre</source>
        <extracomment>Month. The French name is also the value searches store; the translation is only shown.</extracomment>
        <translation>December</translation>
    </message>
</context>
<context>
    <name>GestionnaireChampsRecherches</name>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="22"/>
        <source>Le fichier des champs dépasse %1&#xa0;Mio.</source>
        <translation>The fields file exceeds %1&#xa0;MiB.</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="126"/>
        <source>Le fichier des champs est vide ou incomplet (ligne %1).</source>
        <translation>The fields file is empty or incomplete (line %1).</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="133"/>
        <source>Fichier des champs incorrect, ligne %1&#xa0;: %2</source>
        <translation>Invalid fields file, line %1: %2</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="139"/>
        <source>Le fichier des champs n&apos;est pas un XML bien formé, ligne %1&#xa0;: %2</source>
        <translation>The fields file is not well-formed XML, line %1: %2</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="164"/>
        <source>l&apos;attribut «&#xa0;version&#xa0;» de &lt;champs&gt; manque.</source>
        <translation>the “version” attribute of &lt;champs&gt; is missing.</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="167"/>
        <source>version «&#xa0;%1&#xa0;» du fichier des champs inconnue (seule la version 1 est lue).</source>
        <translation>unknown fields file version “%1” (only version 1 is read).</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="174"/>
        <location filename="../searchcore/fichierchamps.cpp" line="214"/>
        <source>genre «&#xa0;%1&#xa0;» inconnu (masculin ou feminin).</source>
        <extracomment>&quot;masculin&quot; and &quot;feminin&quot; (no accent) are the keywords of the fields file; keep them as they are.</extracomment>
        <translation>unknown gender “%1” (masculin or feminin).</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="180"/>
        <source>élément inconnu &lt;%1&gt; dans &lt;champs&gt;.</source>
        <translation>unknown element &lt;%1&gt; in &lt;champs&gt;.</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="192"/>
        <source>plus de %1 champs.</source>
        <translation>more than %1 fields.</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="200"/>
        <source>l&apos;attribut «&#xa0;uuid&#xa0;» de &lt;champ&gt; manque.</source>
        <translation>the “uuid” attribute of &lt;champ&gt; is missing.</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="203"/>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas un uuid valide et non nul entre accolades.</source>
        <translation>“%1” is not a valid, non-null uuid in braces.</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="207"/>
        <source>l&apos;uuid %1 est déjà celui d&apos;un autre champ.</source>
        <translation>the uuid %1 already belongs to another field.</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="220"/>
        <source>élision «&#xa0;%1&#xa0;» inconnue (auto, oui ou non).</source>
        <translation>unknown elision “%1” (auto, oui or non).</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="231"/>
        <source>&lt;%1&gt; figure deux fois dans le même &lt;champ&gt;.</source>
        <translation>&lt;%1&gt; appears twice in the same &lt;champ&gt;.</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="273"/>
        <source>élément inconnu &lt;%1&gt; dans &lt;champ&gt;.</source>
        <translation>unknown element &lt;%1&gt; in &lt;champ&gt;.</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="285"/>
        <source>&lt;%1&gt; manque dans le champ %2.</source>
        <translation>&lt;%1&gt; is missing in field %2.</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="289"/>
        <source>&lt;nom&gt; est vide dans le champ %1.</source>
        <translation>&lt;nom&gt; is empty in field %1.</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="292"/>
        <source>&lt;presentation&gt; est vide dans le champ %1.</source>
        <translation>&lt;presentation&gt; is empty in field %1.</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="295"/>
        <source>&lt;filtrage&gt; est vide dans le champ %1.</source>
        <translation>&lt;filtrage&gt; is empty in field %1.</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="298"/>
        <source>le nom «&#xa0;%1&#xa0;» est déjà celui d&apos;un autre champ.</source>
        <translation>the name “%1” already belongs to another field.</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="302"/>
        <source>&lt;valeurs&gt; n&apos;a pas de sens pour le filtrage %1 (champ %2).</source>
        <translation>&lt;valeurs&gt; has no meaning for the filtering %1 (field %2).</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="322"/>
        <source>élément inconnu &lt;%1&gt; dans &lt;%2&gt;.</source>
        <translation>unknown element &lt;%1&gt; in &lt;%2&gt;.</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="325"/>
        <source>plus de %1 tables et valeurs en tout.</source>
        <translation>more than %1 tables and values in all.</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="334"/>
        <source>valeur vide dans &lt;valeurs&gt;.</source>
        <translation>empty value in &lt;valeurs&gt;.</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="336"/>
        <source>la valeur «&#xa0;%1&#xa0;» figure deux fois dans &lt;valeurs&gt;.</source>
        <translation>the value “%1” appears twice in &lt;valeurs&gt;.</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="352"/>
        <location filename="../searchcore/gestionnairechampsrecherches.cpp" line="67"/>
        <source>Le fichier des champs n&apos;est pas ouvert en lecture.</source>
        <translation>The fields file is not open for reading.</translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="369"/>
        <source>Lecture du fichier des champs impossible&#xa0;: %1</source>
        <translation>Cannot read the fields file: %1</translation>
    </message>
    <message>
        <location filename="../searchcore/gestionnairechampsrecherches.cpp" line="14"/>
        <source>fiches</source>
        <translation>records</translation>
    </message>
    <message>
        <location filename="../searchcore/gestionnairechampsrecherches.cpp" line="54"/>
        <source>Impossible d&apos;ouvrir le fichier des champs «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Cannot open the fields file “%1”: %2</translation>
    </message>
    <message>
        <location filename="../searchcore/gestionnairechampsrecherches.cpp" line="156"/>
        <source>Champ inconnu</source>
        <translation>Unknown field</translation>
    </message>
    <message>
        <location filename="../searchcore/gestionnairechampsrecherches.cpp" line="157"/>
        <source>champ inconnu</source>
        <translation>unknown field</translation>
    </message>
    <message>
        <location filename="../searchcore/gestionnairechampsrecherches.cpp" line="159"/>
        <source>Champ inconnu «&#xa0;%1&#xa0;»</source>
        <translation>Unknown field “%1”</translation>
    </message>
    <message>
        <location filename="../searchcore/gestionnairechampsrecherches.cpp" line="160"/>
        <source>champ inconnu «&#xa0;%1&#xa0;»</source>
        <translation>unknown field “%1”</translation>
    </message>
    <message>
        <location filename="../searchcore/gestionnairechampsrecherches.cpp" line="162"/>
        <source>Ce champ n&apos;existe plus dans le fichier des champs.</source>
        <translation>This field no longer exists in the fields file.</translation>
    </message>
</context>
<context>
    <name>LecteurXml</name>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="106"/>
        <source>plus de %1 éléments, commentaires et instructions de traitement.</source>
        <translation>more than %1 elements, comments and processing instructions.</translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="115"/>
        <source>un commentaire dépasse %1 caractères.</source>
        <translation>a comment exceeds %1 characters.</translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="122"/>
        <source>une instruction de traitement dépasse %1 caractères.</source>
        <translation>a processing instruction exceeds %1 characters.</translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="137"/>
        <source>texte inattendu hors des éléments de texte.</source>
        <translation>unexpected text outside the text elements.</translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="139"/>
        <source>les blancs entre deux éléments dépassent %1 caractères.</source>
        <translation>the white space between two elements exceeds %1 characters.</translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="144"/>
        <source>les déclarations DTD (DOCTYPE) ne sont pas admises.</source>
        <translation>DTD declarations (DOCTYPE) are not allowed.</translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="146"/>
        <source>référence d&apos;entité non résolue «&#xa0;%1&#xa0;».</source>
        <translation>unresolved entity reference “%1”.</translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="148"/>
        <source>contenu inattendu.</source>
        <translation>unexpected content.</translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="160"/>
        <source>l&apos;élément &lt;%1&gt; est dans un espace de noms («&#xa0;%2&#xa0;»), ce que le format n&apos;admet pas.</source>
        <translation>the element &lt;%1&gt; is in a namespace (“%2”), which the format does not allow.</translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="184"/>
        <source>le document ne contient aucun élément.</source>
        <translation>the document contains no element.</translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="189"/>
        <source>l&apos;élément racine doit être &lt;%1&gt;, pas &lt;%2&gt;.</source>
        <translation>the root element must be &lt;%1&gt;, not &lt;%2&gt;.</translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="221"/>
        <source>attribut inconnu «&#xa0;%1&#xa0;» sur &lt;%2&gt;.</source>
        <translation>unknown attribute “%1” on &lt;%2&gt;.</translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="224"/>
        <source>l&apos;attribut «&#xa0;%1&#xa0;» dépasse %2 caractères.</source>
        <translation>the “%1” attribute exceeds %2 characters.</translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="239"/>
        <source>le texte de &lt;%1&gt; dépasse %2 caractères.</source>
        <translation>the text of &lt;%1&gt; exceeds %2 characters.</translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="249"/>
        <source>élément &lt;%1&gt; inattendu dans &lt;%2&gt;, qui ne contient que du texte.</source>
        <translation>unexpected element &lt;%1&gt; in &lt;%2&gt;, which contains only text.</translation>
    </message>
</context>
<context>
    <name>QueryStreamReader</name>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="37"/>
        <source>La recherche dépasse %1&#xa0;Mio.</source>
        <translation>The search exceeds %1&#xa0;MiB.</translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="349"/>
        <source>Lecture de la recherche interrompue&#xa0;: %1</source>
        <translation>Reading of the search interrupted: %1</translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="352"/>
        <source>Le document de la recherche est vide ou incomplet.</source>
        <translation>The search document is empty or incomplete.</translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="353"/>
        <source>Le document de la recherche est incomplet (ligne %1).</source>
        <translation>The search document is incomplete (line %1).</translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="359"/>
        <source>Recherche incorrecte, ligne %1&#xa0;: %2</source>
        <translation>Invalid search, line %1: %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="364"/>
        <source>XML mal formé, ligne %1&#xa0;: %2</source>
        <translation>Malformed XML, line %1: %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="369"/>
        <source>élément &lt;%1&gt; inattendu dans &lt;%2&gt;.</source>
        <translation>unexpected element &lt;%1&gt; in &lt;%2&gt;.</translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="384"/>
        <source>l&apos;attribut «&#xa0;%1&#xa0;» de &lt;%2&gt; manque.</source>
        <translation>the “%1” attribute of &lt;%2&gt; is missing.</translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="392"/>
        <source>valeur «&#xa0;%1&#xa0;» incorrecte pour l&apos;attribut «&#xa0;%2&#xa0;» de &lt;%3&gt;.</source>
        <translation>invalid value “%1” for the “%2” attribute of &lt;%3&gt;.</translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="453"/>
        <source>version «&#xa0;%1&#xa0;» inconnue (seule la version 1 est lue).</source>
        <translation>unknown version “%1” (only version 1 is read).</translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="480"/>
        <source>&lt;%1&gt; figure deux fois dans &lt;recherche&gt;.</source>
        <translation>&lt;%1&gt; appears twice in &lt;recherche&gt;.</translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="534"/>
        <source>&lt;criteres&gt; ne contient qu&apos;un &lt;groupe&gt;, pas &lt;%1&gt;.</source>
        <translation>&lt;criteres&gt; contains only one &lt;groupe&gt;, not &lt;%1&gt;.</translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="537"/>
        <source>&lt;criteres&gt; contient plus d&apos;un &lt;groupe&gt;.</source>
        <translation>&lt;criteres&gt; contains more than one &lt;groupe&gt;.</translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="567"/>
        <source>groupes imbriqués sur plus de %1 niveaux.</source>
        <translation>groups nested more than %1 levels deep.</translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="671"/>
        <source>&lt;expression&gt; manque dans &lt;chaine&gt;.</source>
        <translation>&lt;expression&gt; is missing in &lt;chaine&gt;.</translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="734"/>
        <source>&lt;entier&gt; demande deux &lt;borne&gt; (G et D) et &lt;valeurs&gt;.</source>
        <translation>&lt;entier&gt; requires two &lt;borne&gt; (G and D) and &lt;valeurs&gt;.</translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="754"/>
        <source>&lt;%1&gt; demande deux &lt;borne&gt; (G et D).</source>
        <translation>&lt;%1&gt; requires two &lt;borne&gt; (G and D).</translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="783"/>
        <source>deux bornes du côté %1.</source>
        <translation>two bounds on side %1.</translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="805"/>
        <source>&lt;valeur&gt; manque dans &lt;borne&gt;.</source>
        <translation>&lt;valeur&gt; is missing in &lt;borne&gt;.</translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="863"/>
        <source>type de valeur «&#xa0;%1&#xa0;» inconnu.</source>
        <translation>unknown value type “%1”.</translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="866"/>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas une valeur de type %2.</source>
        <translation>“%1” is not a value of type %2.</translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="882"/>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas un entier.</source>
        <translation>“%1” is not an integer.</translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="901"/>
        <source>Le document de la recherche n&apos;est pas ouvert en lecture.</source>
        <translation>The search document is not open for reading.</translation>
    </message>
</context>
<context>
    <name>QueryToLanguage</name>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="121"/>
        <source>champ non précisé</source>
        <extracomment>Stands for the field of a criterion that has none: &quot;le champ non précisé vaut oui&quot;.</extracomment>
        <translation>unspecified field</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="133"/>
        <source>champ sans nom</source>
        <extracomment>A field with neither a name for the prose nor a technical name.</extracomment>
        <translation>unnamed field</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="136"/>
        <source>champ «&#xa0;%1&#xa0;»</source>
        <extracomment>A field known by its technical name only: &quot;champ « CODE_POSTAL »&quot;.</extracomment>
        <translation>field “%1”</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="144"/>
        <source>l&apos;%1</source>
        <extracomment>Elided definite article before a field&apos;s noun: &quot;l&apos;adresse&quot;.</extracomment>
        <translation>the %1</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="147"/>
        <source>la %1</source>
        <extracomment>Feminine definite article before a field&apos;s noun: &quot;la date de naissance&quot;.</extracomment>
        <translation>the %1</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="150"/>
        <source>le %1</source>
        <extracomment>Masculine definite article before a field&apos;s noun: &quot;le nom&quot;.</extracomment>
        <translation>the %1</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="154"/>
        <source>elle</source>
        <extracomment>A feminine field in a second clause: &quot;… et elle tombe avant le 1er mars 2011&quot;.</extracomment>
        <translation>it</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="157"/>
        <source>il</source>
        <extracomment>A masculine field in a second clause: &quot;… et il est inférieur à 10&quot;.</extracomment>
        <translation>it</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="255"/>
        <location filename="../searchcore/querytolanguage.cpp" line="1536"/>
        <source>%1, %2</source>
        <extracomment>Joins an item to the first items of a list: &quot;A, B&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="259"/>
        <source>%1 et %2</source>
        <comment>list</comment>
        <extracomment>Joins the last item of a list: &quot;A, B et C&quot;.</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="262"/>
        <source>%1 ou %2</source>
        <comment>list</comment>
        <extracomment>Joins the last item of a list: &quot;A, B ou C&quot;.</extracomment>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="270"/>
        <source>%1, ni %2</source>
        <extracomment>Continues a negative list: &quot;ni 1, ni 3, ni 7&quot;.</extracomment>
        <translation>%1, nor %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="298"/>
        <source>&#xa0;</source>
        <comment>thousands separator</comment>
        <extracomment>Thousands separator in numbers such as 65 536 (a no-break space in French).</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="323"/>
        <source>-%1</source>
        <extracomment>A negative number: &quot;-8&quot;.</extracomment>
        <translation>-%1</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="441"/>
        <source>«&#xa0;%1&#xa0;»</source>
        <extracomment>Quotes a user&apos;s text: « Dupont ».</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="547"/>
        <source>vide</source>
        <extracomment>A stored value whose text is empty.</extracomment>
        <translation>empty</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="553"/>
        <source>la valeur non reconnue %1</source>
        <extracomment>A stored bound that cannot be read as what the criterion expects.</extracomment>
        <translation>the unrecognized value %1</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="585"/>
        <source>une valeur non renseignée</source>
        <extracomment>An integer bound left empty: &quot;est égal à une valeur non renseignée&quot;.</extracomment>
        <translation>an unspecified value</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="341"/>
        <source>,</source>
        <extracomment>Decimal separator.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="445"/>
        <source>un espace</source>
        <extracomment>A run of blanks in a user&apos;s text: &quot;un espace&quot;, &quot;3 espaces&quot;.</extracomment>
        <translation>one space</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="446"/>
        <source>%1&#xa0;espaces</source>
        <translation>%1&#xa0;spaces</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="450"/>
        <source>une tabulation</source>
        <translation>one tab</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="451"/>
        <source>%1&#xa0;tabulations</source>
        <translation>%1&#xa0;tabs</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="453"/>
        <source>un saut de ligne</source>
        <translation>one line break</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="454"/>
        <source>%1&#xa0;sauts de ligne</source>
        <translation>%1&#xa0;line breaks</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="467"/>
        <source>de «&#xa0;%1&#xa0;»</source>
        <extracomment>A quoted stretch of a user&apos;s text after &quot;suivi&quot;: &quot;suivi de « Pont »&quot;.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="469"/>
        <source>d&apos;un espace</source>
        <translation>one space</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="470"/>
        <source>de %1&#xa0;espaces</source>
        <translation>%1&#xa0;spaces</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="474"/>
        <source>d&apos;une tabulation</source>
        <translation>one tab</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="475"/>
        <source>de %1&#xa0;tabulations</source>
        <translation>%1&#xa0;tabs</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="477"/>
        <source>d&apos;un saut de ligne</source>
        <translation>one line break</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="478"/>
        <source>de %1&#xa0;sauts de ligne</source>
        <translation>%1&#xa0;line breaks</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="489"/>
        <source>%1 suivies %2</source>
        <extracomment>%2 starts with &quot;de&quot;: &quot;2 tabulations suivies de « Du »&quot;.</extracomment>
        <translation>%1 followed by %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="489"/>
        <source>%1 suivie %2</source>
        <translation>%1 followed by %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="492"/>
        <source>%1 suivis %2</source>
        <extracomment>%2 starts with &quot;de&quot;: &quot;« Du » suivi d&apos;une tabulation&quot;, &quot;2 espaces suivis de « Du »&quot;.</extracomment>
        <translation>%1 followed by %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="492"/>
        <source>%1 suivi %2</source>
        <translation>%1 followed by %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="507"/>
        <source>%1 puis %2</source>
        <extracomment>Continues the pieces of a user&apos;s text: &quot;… d&apos;une tabulation puis de « Pont »&quot;.</extracomment>
        <translation>%1 then %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="529"/>
        <source>un texte fait d&apos;une seule tabulation</source>
        <translation>a text made of a single tab</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="531"/>
        <source>un texte fait d&apos;un seul saut de ligne</source>
        <translation>a text made of a single line break</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="534"/>
        <source>un texte fait d&apos;un seul espace</source>
        <extracomment>An expression of one blank: &quot;le nom contient un texte fait d&apos;un seul espace&quot;.</extracomment>
        <translation>a text made of a single space</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="539"/>
        <source>un texte fait %1</source>
        <extracomment>An expression with nothing visible; %1 starts with &quot;de&quot;: &quot;un texte fait de 3 espaces&quot;, &quot;un texte fait d&apos;une tabulation suivie d&apos;un espace&quot;.</extracomment>
        <translation>a text made of %1</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="611"/>
        <source>janvier</source>
        <extracomment>Month name in a date such as &quot;1er janvier 2011&quot;.</extracomment>
        <translation>January</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="613"/>
        <source>février</source>
        <translation>February</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="615"/>
        <source>mars</source>
        <translation>March</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="617"/>
        <source>avril</source>
        <translation>April</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="619"/>
        <source>mai</source>
        <translation>May</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="621"/>
        <source>juin</source>
        <translation>June</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="623"/>
        <source>juillet</source>
        <translation>July</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="625"/>
        <source>août</source>
        <translation>August</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="627"/>
        <source>septembre</source>
        <translation>September</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="629"/>
        <source>octobre</source>
        <translation>October</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="631"/>
        <source>novembre</source>
        <translation>November</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="633"/>
        <source>décembre</source>
        <translation>December</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="645"/>
        <source>1er</source>
        <extracomment>The first day of a month, in a date: &quot;1er mars 2011&quot;.</extracomment>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="648"/>
        <source>%1&#xa0;%2 %3</source>
        <extracomment>A date: day, month name, year (&quot;1er mars 2011&quot;).</extracomment>
        <translation>%2 %1, %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="659"/>
        <source>%1&#xa0;h</source>
        <extracomment>A time of day on the hour: &quot;8 h&quot;.</extracomment>
        <translation>%1:00</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="663"/>
        <source>%1&#xa0;h&#xa0;%2</source>
        <extracomment>A time of day with minutes: &quot;8 h 30&quot;, &quot;8 h 05&quot;.</extracomment>
        <translation>%1:%2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="669"/>
        <source>%1&#xa0;h&#xa0;%2&#xa0;min&#xa0;%3&#xa0;s</source>
        <extracomment>A time of day with seconds: &quot;8 h 30 min 15 s&quot;.</extracomment>
        <translation>%1&#xa0;h&#xa0;%2&#xa0;min&#xa0;%3&#xa0;s</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="672"/>
        <source>%1&#xa0;h&#xa0;%2&#xa0;min&#xa0;%3&#xa0;s&#xa0;%4&#xa0;ms</source>
        <extracomment>A time of day with milliseconds: &quot;8 h 0 min 0 s 5 ms&quot;.</extracomment>
        <translation>%1&#xa0;h&#xa0;%2&#xa0;min&#xa0;%3&#xa0;s&#xa0;%4&#xa0;ms</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="679"/>
        <source>le %1</source>
        <comment>date</comment>
        <extracomment>A day as a bound: &quot;tombe le 1er mars 2011&quot;.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="693"/>
        <source>le %1 à %2</source>
        <extracomment>A date and time as a bound: &quot;tombe le 1er mars 2011 à 8 h 30&quot;.</extracomment>
        <translation>%1 at %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="706"/>
        <source>%1&#xa0;an</source>
        <translation>%1&#xa0;year</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="709"/>
        <source>%1&#xa0;ans</source>
        <translation>%1&#xa0;years</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="713"/>
        <source>%1&#xa0;trimestre</source>
        <translation>%1&#xa0;quarter</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="714"/>
        <source>%1&#xa0;trimestres</source>
        <translation>%1&#xa0;quarters</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="718"/>
        <source>%1&#xa0;mois</source>
        <comment>singular</comment>
        <extracomment>One month: &quot;1 mois&quot;.</extracomment>
        <translation>%1&#xa0;month</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="721"/>
        <source>%1&#xa0;mois</source>
        <comment>plural</comment>
        <extracomment>Several months: &quot;3 mois&quot;.</extracomment>
        <translation>%1&#xa0;months</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="723"/>
        <source>%1&#xa0;semaine</source>
        <translation>%1&#xa0;week</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="724"/>
        <source>%1&#xa0;semaines</source>
        <translation>%1&#xa0;weeks</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="726"/>
        <source>%1&#xa0;jour</source>
        <translation>%1&#xa0;day</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="727"/>
        <source>%1&#xa0;jours</source>
        <translation>%1&#xa0;days</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="737"/>
        <source>aujourd&apos;hui</source>
        <extracomment>A bound of 0 periods from today: today itself, whatever the unit.</extracomment>
        <translation>today</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="742"/>
        <source>aujourd&apos;hui moins %1</source>
        <extracomment>A day in the past: &quot;aujourd&apos;hui moins 3 mois&quot; (the day three months ago).</extracomment>
        <translation>today minus %1</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="745"/>
        <source>aujourd&apos;hui plus %1</source>
        <extracomment>A day in the future: &quot;aujourd&apos;hui plus 2 semaines&quot; (the day two weeks from now).</extracomment>
        <translation>today plus %1</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="752"/>
        <source>une heure non renseignée</source>
        <extracomment>A time bound left empty: &quot;est avant une heure non renseignée&quot;.</extracomment>
        <translation>an unspecified time</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="755"/>
        <source>une date non renseignée</source>
        <extracomment>A date bound left empty: &quot;tombe avant une date non renseignée&quot;.</extracomment>
        <translation>an unspecified date</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="795"/>
        <source>la valeur %1 d&apos;unité inconnue</source>
        <extracomment>A bound in a unit this version does not know: &quot;la valeur « 3 » d&apos;unité inconnue&quot;.</extracomment>
        <translation>the value %1 in an unknown unit</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="803"/>
        <source>%1 n&apos;est pas définie</source>
        <translation>%1 is not set</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="804"/>
        <source>%1 n&apos;est pas défini</source>
        <translation>%1 is not set</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="806"/>
        <source>%1 est définie</source>
        <translation>%1 is set</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="806"/>
        <source>%1 est défini</source>
        <translation>%1 is set</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="814"/>
        <source>%1 n&apos;est pas égale à %2</source>
        <translation>%1 is not equal to %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="815"/>
        <source>%1 n&apos;est pas égal à %2</source>
        <translation>%1 is not equal to %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="817"/>
        <source>%1 est égale à %2</source>
        <translation>%1 is equal to %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="818"/>
        <source>%1 est égal à %2</source>
        <translation>%1 is equal to %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="821"/>
        <source>%1 n&apos;est pas inférieure ou égale à %2</source>
        <translation>%1 is not less than or equal to %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="822"/>
        <source>%1 n&apos;est pas inférieur ou égal à %2</source>
        <translation>%1 is not less than or equal to %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="824"/>
        <source>%1 est inférieure ou égale à %2</source>
        <translation>%1 is less than or equal to %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="825"/>
        <source>%1 est inférieur ou égal à %2</source>
        <translation>%1 is less than or equal to %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="828"/>
        <source>%1 n&apos;est pas inférieure à %2</source>
        <translation>%1 is not less than %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="829"/>
        <source>%1 n&apos;est pas inférieur à %2</source>
        <translation>%1 is not less than %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="831"/>
        <source>%1 est inférieure à %2</source>
        <translation>%1 is less than %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="832"/>
        <source>%1 est inférieur à %2</source>
        <translation>%1 is less than %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="835"/>
        <source>%1 n&apos;est pas supérieure ou égale à %2</source>
        <translation>%1 is not greater than or equal to %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="836"/>
        <source>%1 n&apos;est pas supérieur ou égal à %2</source>
        <translation>%1 is not greater than or equal to %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="838"/>
        <source>%1 est supérieure ou égale à %2</source>
        <translation>%1 is greater than or equal to %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="839"/>
        <source>%1 est supérieur ou égal à %2</source>
        <translation>%1 is greater than or equal to %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="842"/>
        <source>%1 n&apos;est pas supérieure à %2</source>
        <translation>%1 is not greater than %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="843"/>
        <source>%1 n&apos;est pas supérieur à %2</source>
        <translation>%1 is not greater than %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="845"/>
        <source>%1 est supérieure à %2</source>
        <translation>%1 is greater than %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="846"/>
        <source>%1 est supérieur à %2</source>
        <translation>%1 is greater than %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="855"/>
        <source>%1 ne tombe pas %2</source>
        <translation>%1 does not fall on %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="857"/>
        <source>%1 tombe %2</source>
        <extracomment>A date criterion: &quot;la date de naissance tombe le 1er mars 2011&quot;.</extracomment>
        <translation>%1 falls on %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="860"/>
        <source>%1 ne tombe pas au plus tard %2</source>
        <translation>%1 does not fall on or before %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="861"/>
        <source>%1 tombe au plus tard %2</source>
        <translation>%1 falls on or before %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="863"/>
        <source>%1 ne tombe pas avant %2</source>
        <translation>%1 does not fall before %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="864"/>
        <source>%1 tombe avant %2</source>
        <translation>%1 falls before %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="867"/>
        <source>%1 ne tombe pas au plus tôt %2</source>
        <translation>%1 does not fall on or after %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="868"/>
        <source>%1 tombe au plus tôt %2</source>
        <translation>%1 falls on or after %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="870"/>
        <source>%1 ne tombe pas après %2</source>
        <translation>%1 does not fall after %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="871"/>
        <source>%1 tombe après %2</source>
        <translation>%1 falls after %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="880"/>
        <source>%1 n&apos;est pas %2</source>
        <comment>time</comment>
        <translation>%1 is not %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="882"/>
        <source>%1 est %2</source>
        <comment>time</comment>
        <extracomment>A time-of-day criterion: &quot;l&apos;heure d&apos;arrivée est 8 h 30&quot;.</extracomment>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="885"/>
        <source>%1 n&apos;est pas au plus tard %2</source>
        <translation>%1 is not at or before %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="886"/>
        <source>%1 est au plus tard %2</source>
        <translation>%1 is at or before %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="888"/>
        <source>%1 n&apos;est pas avant %2</source>
        <translation>%1 is not before %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="889"/>
        <source>%1 est avant %2</source>
        <translation>%1 is before %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="892"/>
        <source>%1 n&apos;est pas au plus tôt %2</source>
        <translation>%1 is not at or after %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="893"/>
        <source>%1 est au plus tôt %2</source>
        <translation>%1 is at or after %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="895"/>
        <source>%1 n&apos;est pas après %2</source>
        <translation>%1 is not after %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="896"/>
        <source>%1 est après %2</source>
        <translation>%1 is after %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="919"/>
        <source>%1 ne tombe pas entre %2 et %3</source>
        <translation>%1 does not fall between %2 and %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="921"/>
        <source>%1 tombe entre %2 et %3</source>
        <extracomment>Both days included.</extracomment>
        <translation>%1 falls between %2 and %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="924"/>
        <source>%1 n&apos;est pas comprise entre %2 et %3</source>
        <translation>%1 is not between %2 and %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="925"/>
        <source>%1 n&apos;est pas compris entre %2 et %3</source>
        <translation>%1 is not between %2 and %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="928"/>
        <source>%1 est comprise entre %2 et %3</source>
        <extracomment>Both bounds included.</extracomment>
        <translation>%1 is between %2 and %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="929"/>
        <source>%1 est compris entre %2 et %3</source>
        <translation>%1 is between %2 and %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="937"/>
        <source>%1 ne tombe pas strictement entre %2 et %3</source>
        <translation>%1 does not fall strictly between %2 and %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="938"/>
        <source>%1 tombe strictement entre %2 et %3</source>
        <translation>%1 falls strictly between %2 and %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="941"/>
        <source>%1 n&apos;est pas strictement comprise entre %2 et %3</source>
        <translation>%1 is not strictly between %2 and %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="942"/>
        <source>%1 n&apos;est pas strictement compris entre %2 et %3</source>
        <translation>%1 is not strictly between %2 and %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="944"/>
        <source>%1 est strictement comprise entre %2 et %3</source>
        <translation>%1 is strictly between %2 and %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="945"/>
        <source>%1 est strictement compris entre %2 et %3</source>
        <translation>%1 is strictly between %2 and %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="954"/>
        <source>%1 n&apos;est pas à la fois supérieure ou égale à %2 et inférieure à %3</source>
        <translation>%1 is not both greater than or equal to %2 and less than %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="958"/>
        <source>%1 n&apos;est pas à la fois supérieur ou égal à %2 et inférieur à %3</source>
        <translation>%1 is not both greater than or equal to %2 and less than %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="961"/>
        <source>%1 est supérieure ou égale à %2 et inférieure à %3</source>
        <translation>%1 is greater than or equal to %2 and less than %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="962"/>
        <source>%1 est supérieur ou égal à %2 et inférieur à %3</source>
        <translation>%1 is greater than or equal to %2 and less than %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="965"/>
        <source>%1 ne tombe pas à la fois au plus tôt %2 et avant %3</source>
        <translation>%1 does not fall both on or after %2 and before %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="966"/>
        <source>%1 tombe au plus tôt %2 et avant %3</source>
        <translation>%1 falls on or after %2 and before %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="969"/>
        <source>%1 n&apos;est pas à la fois au plus tôt %2 et avant %3</source>
        <translation>%1 is not both at or after %2 and before %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="970"/>
        <source>%1 est au plus tôt %2 et avant %3</source>
        <translation>%1 is at or after %2 and before %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="981"/>
        <source>%1 n&apos;est pas à la fois supérieure à %2 et inférieure ou égale à %3</source>
        <translation>%1 is not both greater than %2 and less than or equal to %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="985"/>
        <source>%1 n&apos;est pas à la fois supérieur à %2 et inférieur ou égal à %3</source>
        <translation>%1 is not both greater than %2 and less than or equal to %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="988"/>
        <source>%1 est supérieure à %2 et inférieure ou égale à %3</source>
        <translation>%1 is greater than %2 and less than or equal to %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="989"/>
        <source>%1 est supérieur à %2 et inférieur ou égal à %3</source>
        <translation>%1 is greater than %2 and less than or equal to %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="992"/>
        <source>%1 ne tombe pas à la fois après %2 et au plus tard %3</source>
        <translation>%1 does not fall both after %2 and on or before %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="993"/>
        <source>%1 tombe après %2 et au plus tard %3</source>
        <translation>%1 falls after %2 and on or before %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="996"/>
        <source>%1 n&apos;est pas à la fois après %2 et au plus tard %3</source>
        <translation>%1 is not both after %2 and at or before %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="997"/>
        <source>%1 est après %2 et au plus tard %3</source>
        <translation>%1 is after %2 and at or before %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1006"/>
        <source>aucune valeur n&apos;est retenue pour %1</source>
        <extracomment>A criterion that keeps no value at all.</extracomment>
        <translation>no value is accepted for %1</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1009"/>
        <source>%1 peut prendre n&apos;importe quelle valeur</source>
        <extracomment>A criterion that sets no condition.</extracomment>
        <translation>%1 can take any value</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1075"/>
        <source>%1 ou %2</source>
        <comment>clauses</comment>
        <extracomment>Two negated clauses on one field: &quot;le nombre de visites n&apos;est pas défini ou il n&apos;est pas inférieur à 10&quot;.</extracomment>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1079"/>
        <source>%1 et %2</source>
        <comment>clauses</comment>
        <extracomment>Two clauses on one field: &quot;le nombre de visites est défini et il est inférieur à 10&quot;.</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1098"/>
        <source>à %1</source>
        <extracomment>A time or an unreadable value after &quot;tombe&quot;: &quot;tombe à 8 h 30&quot;.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1125"/>
        <source>%1 ne vaut pas oui</source>
        <translation>%1 is not yes</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1126"/>
        <source>%1 ne vaut pas non</source>
        <translation>%1 is not no</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1128"/>
        <source>%1 vaut oui</source>
        <translation>%1 is yes</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1129"/>
        <source>%1 vaut non</source>
        <translation>%1 is no</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1139"/>
        <source>%1 n&apos;est pas vide</source>
        <translation>%1 is not empty</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1141"/>
        <source>%1 est vide</source>
        <extracomment>A text or an enumeration value that is empty: &quot;le nom est vide&quot;.</extracomment>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1149"/>
        <source>%1 n&apos;est pas égale à %2</source>
        <comment>text</comment>
        <translation>%1 is not equal to %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1150"/>
        <source>%1 n&apos;est pas égal à %2</source>
        <comment>text</comment>
        <translation>%1 is not equal to %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1152"/>
        <source>%1 est égale à %2</source>
        <comment>text</comment>
        <translation>%1 is equal to %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1153"/>
        <source>%1 est égal à %2</source>
        <comment>text</comment>
        <translation>%1 is equal to %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1156"/>
        <source>%1 n&apos;est pas similaire à %2</source>
        <translation>%1 is not similar to %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1157"/>
        <source>%1 est similaire à %2</source>
        <translation>%1 is similar to %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1160"/>
        <source>%1 ne commence pas par %2</source>
        <translation>%1 does not start with %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1161"/>
        <source>%1 commence par %2</source>
        <translation>%1 starts with %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1165"/>
        <source>%1 ne se termine pas par %2</source>
        <translation>%1 does not end with %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1166"/>
        <source>%1 se termine par %2</source>
        <translation>%1 ends with %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1210"/>
        <source>vide</source>
        <comment>enumeration value</comment>
        <extracomment>The empty value of an enumeration, last of a list: &quot;est « Mensuel » ou vide&quot;.</extracomment>
        <translation>empty</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1403"/>
        <source>%1&#xa0;: %2</source>
        <comment>one condition</comment>
        <extracomment>A group of one condition: its heading, then the condition.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1458"/>
        <source>%1.%2</source>
        <comment>item number</comment>
        <extracomment>The place of an item of a sub-list: &quot;2.1&quot;, the first item under item 2.</extracomment>
        <translation>%1.%2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1489"/>
        <source>%1.</source>
        <comment>item number</comment>
        <extracomment>The place of an item of the first level: &quot;1.&quot;, &quot;2.&quot;.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1492"/>
        <source>%1 %2&#xa0;:</source>
        <comment>item</comment>
        <extracomment>An item that introduces a sub-list: &quot;2. au moins une des conditions suivantes est remplie :&quot;.</extracomment>
        <translation>%1 %2:</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1494"/>
        <source>%1 %2.</source>
        <comment>item</comment>
        <extracomment>The last item of a list of conditions: &quot;3. le nom est défini.&quot;.</extracomment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1496"/>
        <source>%1 %2&#xa0;;</source>
        <comment>item</comment>
        <extracomment>An item of a list of conditions, followed by another: &quot;2.1 le nom est défini ;&quot;.</extracomment>
        <translation>%1 %2;</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1168"/>
        <source>%1 ne contient pas %2</source>
        <translation>%1 does not contain %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1169"/>
        <source>%1 contient %2</source>
        <translation>%1 contains %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1182"/>
        <source>un texte vide</source>
        <extracomment>An empty text expression: &quot;le nom est égal à un texte vide&quot;.</extracomment>
        <translation>an empty text</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1217"/>
        <source>%1 est %2</source>
        <comment>enumeration</comment>
        <extracomment>An enumeration: &quot;le sexe est « Femme »&quot;, &quot;le jour est « Samedi » ou « Dimanche »&quot;.</extracomment>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1221"/>
        <source>%1 n&apos;est pas %2</source>
        <comment>enumeration</comment>
        <translation>%1 is not %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1225"/>
        <source>%1 n&apos;est ni %2 ni %3</source>
        <translation>%1 is neither %2 nor %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1229"/>
        <source>%1 n&apos;est ni %2</source>
        <extracomment>Three values or more: %2 is &quot;« A », ni « B », ni « C »&quot;.</extracomment>
        <translation>%1 is neither %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1251"/>
        <source>%1 vaut %2</source>
        <extracomment>A list of accepted numbers: &quot;le nombre de visites vaut 1, 3 ou 7&quot;.</extracomment>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1255"/>
        <source>%1 ne vaut pas %2</source>
        <translation>%1 is not %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1257"/>
        <source>%1 ne vaut ni %2 ni %3</source>
        <translation>%1 is neither %2 nor %3</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1261"/>
        <source>%1 ne vaut ni %2</source>
        <extracomment>Three values or more: %2 is &quot;1, ni 3, ni 7&quot;.</extracomment>
        <translation>%1 is neither %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1343"/>
        <source>la condition suivante n&apos;est pas remplie</source>
        <extracomment>Heading of an inverted group of one condition.</extracomment>
        <translation>the following condition is not met</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1346"/>
        <source>la condition suivante est remplie</source>
        <extracomment>Heading of a group of one condition.</extracomment>
        <translation>the following condition is met</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1351"/>
        <source>les conditions suivantes ne sont pas toutes remplies</source>
        <extracomment>Heading of an inverted AND group.</extracomment>
        <translation>not all of the following conditions are met</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1354"/>
        <source>toutes les conditions suivantes sont remplies</source>
        <extracomment>Heading of an AND group.</extracomment>
        <translation>all of the following conditions are met</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1358"/>
        <source>aucune des conditions suivantes n&apos;est remplie</source>
        <extracomment>Heading of an inverted OR group.</extracomment>
        <translation>none of the following conditions is met</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1361"/>
        <source>au moins une des conditions suivantes est remplie</source>
        <extracomment>Heading of an OR group.</extracomment>
        <translation>at least one of the following conditions is met</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1367"/>
        <source>aucune condition (groupe vide)</source>
        <extracomment>An item of a list of conditions that is an empty group.</extracomment>
        <translation>no condition (empty group)</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1520"/>
        <source>Champ sans nom</source>
        <translation>Unnamed field</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1533"/>
        <source>Aucun champ n&apos;est affiché.</source>
        <translation>No field is displayed.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1535"/>
        <source>Champ affiché&#xa0;: %1.</source>
        <translation>Displayed field: %1.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1537"/>
        <source>Champs affichés, dans l&apos;ordre&#xa0;: %1.</source>
        <translation>Displayed fields, in order: %1.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1543"/>
        <source>fiches</source>
        <extracomment>What a search selects when the host did not say (feminine plural).</extracomment>
        <translation>records</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1557"/>
        <source>Toutes les %1 sont retenues.</source>
        <extracomment>No condition; %1 is the feminine subject (&quot;fiches&quot;).</extracomment>
        <translation>All %1 are selected.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1560"/>
        <source>Tous les %1 sont retenus.</source>
        <extracomment>No condition; %1 is the masculine subject (&quot;adhérents&quot;).</extracomment>
        <translation>All %1 are selected.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1566"/>
        <source>Sont retenues les %1 pour lesquelles %2.</source>
        <translation>The search selects the %1 for which %2.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1568"/>
        <source>Sont retenus les %1 pour lesquels %2.</source>
        <translation>The search selects the %1 for which %2.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1574"/>
        <source>Sont retenues les %1 pour lesquelles %2&#xa0;:</source>
        <extracomment>Introduces a list of conditions; %2 is a group&apos;s heading.</extracomment>
        <translation>The search selects the %1 for which %2:</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1577"/>
        <source>Sont retenus les %1 pour lesquels %2&#xa0;:</source>
        <extracomment>Introduces a list of conditions; %2 is a group&apos;s heading.</extracomment>
        <translation>The search selects the %1 for which %2:</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1593"/>
        <source>par %1 dans l&apos;ordre croissant</source>
        <translation>by %1 in ascending order</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1595"/>
        <source>par %1 dans l&apos;ordre décroissant</source>
        <translation>by %1 in descending order</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1598"/>
        <source>Les résultats ne sont pas triés.</source>
        <translation>The results are not sorted.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1600"/>
        <source>%1, puis %2</source>
        <extracomment>Joins sort keys: &quot;par nom dans l&apos;ordre croissant, puis par prénom…&quot;.</extracomment>
        <translation>%1, then %2</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1601"/>
        <source>Les résultats sont triés %1.</source>
        <translation>The results are sorted %1.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1607"/>
        <source>%1.</source>
        <comment>sentence</comment>
        <extracomment>A criterion&apos;s sentence standing alone.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1649"/>
        <source>Les résultats sont groupés.</source>
        <translation>The results are grouped.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1651"/>
        <source>Les résultats ne sont pas groupés.</source>
        <translation>The results are not grouped.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1662"/>
        <source>%1&#xa0;: %2.</source>
        <extracomment>A group without conditions: &quot;Toutes les conditions suivantes sont remplies : aucune condition (groupe vide).&quot;</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1672"/>
        <source>%1&#xa0;:</source>
        <comment>heading</comment>
        <extracomment>A group&apos;s heading before the list of its conditions.</extracomment>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>QueryToSql</name>
    <message>
        <location filename="../searchcore/querytosql.cpp" line="343"/>
        <source>une chaîne de caractères n&apos;est pas refermée</source>
        <extracomment>Why a field&apos;s SQL is refused; completes &quot;Le SQL du champ « X » est incorrect : …&quot;.</extracomment>
        <translation>a string is not closed</translation>
    </message>
    <message>
        <location filename="../searchcore/querytosql.cpp" line="347"/>
        <source>un nom entre guillemets n&apos;est pas refermé</source>
        <extracomment>Why a field&apos;s SQL is refused: a name between double quotes lacks its closing quote.</extracomment>
        <translation>a quoted name is not closed</translation>
    </message>
    <message>
        <location filename="../searchcore/querytosql.cpp" line="384"/>
        <source>un commentaire n&apos;est pas refermé</source>
        <extracomment>Why a field&apos;s SQL is refused: a /* comment lacks its */.</extracomment>
        <translation>a comment is not closed</translation>
    </message>
    <message>
        <location filename="../searchcore/querytosql.cpp" line="391"/>
        <source>il contient un «&#xa0;?&#xa0;», qui serait pris pour une valeur de la recherche</source>
        <extracomment>Why a field&apos;s SQL is refused: the statement&apos;s placeholders are &quot;?&quot;.</extracomment>
        <translation>it holds a “?”, which would be taken for a value of the search</translation>
    </message>
    <message>
        <location filename="../searchcore/querytosql.cpp" line="452"/>
        <source>la parenthèse de %1 n&apos;est pas refermée</source>
        <extracomment>%1 is a function of the fields&apos; SQL (MOIS, ANNEES_ENTRE), never translated.</extracomment>
        <translation>the parenthesis of %1 is not closed</translation>
    </message>
    <message>
        <location filename="../searchcore/querytosql.cpp" line="462"/>
        <source>%1 attend deux arguments</source>
        <extracomment>%1 is a function of the fields&apos; SQL (ANNEES_ENTRE), never translated.</extracomment>
        <translation>%1 takes two arguments</translation>
    </message>
    <message>
        <location filename="../searchcore/querytosql.cpp" line="465"/>
        <source>%1 attend un argument</source>
        <extracomment>%1 is a function of the fields&apos; SQL (MOIS, JOUR_SEMAINE), never translated.</extracomment>
        <translation>%1 takes one argument</translation>
    </message>
    <message>
        <location filename="../searchcore/querytosql.cpp" line="632"/>
        <source>La table des fiches recherchées ou sa clé n&apos;est pas indiquée.</source>
        <extracomment>The host gave no table or key for what the search picks (ADHERENT, ID_ADHERENT).</extracomment>
        <translation>The table of the records searched or its key is not given.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytosql.cpp" line="642"/>
        <source>Un critère ne porte sur aucun champ.</source>
        <translation>A criterion has no field.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytosql.cpp" line="652"/>
        <source>Le champ «&#xa0;%1&#xa0;» n&apos;existe plus dans le fichier des champs.</source>
        <translation>The field “%1” is no longer in the fields file.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytosql.cpp" line="659"/>
        <source>Le champ «&#xa0;%1&#xa0;» n&apos;a pas de construction SQL.</source>
        <translation>The field “%1” has no SQL construction.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytosql.cpp" line="670"/>
        <location filename="../searchcore/querytosql.cpp" line="708"/>
        <source>Le SQL du champ «&#xa0;%1&#xa0;» est incorrect&#xa0;: %2.</source>
        <extracomment>%1 is the field, %2 the reason (&quot;une chaîne de caractères n&apos;est pas refermée&quot;).</extracomment>
        <translation>The SQL of the field “%1” is wrong: %2.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytosql.cpp" line="728"/>
        <source>Les champs «&#xa0;%1&#xa0;» et «&#xa0;%2&#xa0;» remplissent la table temporaire %3 de deux façons différentes.</source>
        <translation>The fields “%1” and “%2” fill the temporary table %3 in two different ways.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytosql.cpp" line="764"/>
        <source>Les champs «&#xa0;%1&#xa0;» et «&#xa0;%2&#xa0;» joignent la table %3 de deux façons différentes.</source>
        <translation>The fields “%1” and “%2” join the table %3 in two different ways.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytosql.cpp" line="823"/>
        <source>Le critère sur le champ «&#xa0;%1&#xa0;» a une règle inconnue (%2).</source>
        <extracomment>%2 is the rule&apos;s number, as stored in the search.</extracomment>
        <translation>The criterion on the field “%1” has an unknown rule (%2).</translation>
    </message>
    <message>
        <location filename="../searchcore/querytosql.cpp" line="830"/>
        <source>Le critère sur le champ «&#xa0;%1&#xa0;» a une borne que la recherche ne sait pas lire (%2).</source>
        <extracomment>%2 is the bound as stored in the search: &quot;abc&quot;, &quot;-2&quot;, &quot;08:30:00.000&quot;.</extracomment>
        <translation>The criterion on the field “%1” has a bound the search cannot read (%2).</translation>
    </message>
    <message>
        <location filename="../searchcore/querytosql.cpp" line="1236"/>
        <source>Un critère est d&apos;une sorte que la recherche ne sait pas écrire.</source>
        <translation>A criterion is of a kind the search cannot write.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytosql.cpp" line="1295"/>
        <source>La recherche imbrique trop de groupes de conditions&#xa0;: %1 niveaux, pour %2 au plus.</source>
        <extracomment>%1 is how deep the groups go, %2 the most that SQLite takes.</extracomment>
        <translation>The search nests too many groups of conditions: %1 levels, %2 at most.</translation>
    </message>
</context>
<context>
    <name>QueryToXml</name>
    <message>
        <location filename="../searchcore/querytoxml.cpp" line="208"/>
        <location filename="../searchcore/querytoxml.cpp" line="354"/>
        <source>Écriture de la recherche impossible&#xa0;: %1</source>
        <translation>Cannot write the search: %1</translation>
    </message>
    <message>
        <location filename="../searchcore/querytoxml.cpp" line="233"/>
        <source>La recherche ne peut pas être enregistrée&#xa0;: l&apos;année %1 a plus de neuf chiffres.</source>
        <translation>The search cannot be saved: the year %1 has more than nine digits.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytoxml.cpp" line="242"/>
        <source>La recherche ne peut pas être enregistrée&#xa0;: %1 dépasse %2 caractères.</source>
        <extracomment>%1 says what: &quot;le texte de &lt;description&gt;&quot;, &quot;l&apos;attribut « libelle » de &lt;champ&gt;&quot;.</extracomment>
        <translation>The search cannot be saved: %1 exceeds %2 characters.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytoxml.cpp" line="280"/>
        <source>le texte de &lt;%1&gt;</source>
        <translation>the text of &lt;%1&gt;</translation>
    </message>
    <message>
        <location filename="../searchcore/querytoxml.cpp" line="295"/>
        <source>l&apos;attribut «&#xa0;%1&#xa0;» de &lt;%2&gt;</source>
        <translation>the “%1” attribute of &lt;%2&gt;</translation>
    </message>
    <message>
        <location filename="../searchcore/querytoxml.cpp" line="335"/>
        <source>La recherche ne peut pas être enregistrée&#xa0;: elle compte plus de %1 éléments.</source>
        <translation>The search cannot be saved: it has more than %1 elements.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytoxml.cpp" line="342"/>
        <source>La recherche ne peut pas être enregistrée&#xa0;: elle dépasse %1&#xa0;Mio.</source>
        <translation>The search cannot be saved: it exceeds %1&#xa0;MiB.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytoxml.cpp" line="349"/>
        <source>La recherche ne peut pas être enregistrée&#xa0;: le support n&apos;est pas ouvert en écriture.</source>
        <translation>The search cannot be saved: the device is not open for writing.</translation>
    </message>
    <message>
        <location filename="../searchcore/querytoxml.cpp" line="399"/>
        <source>La recherche ne peut pas être enregistrée&#xa0;: ses groupes sont imbriqués sur plus de %1 niveaux.</source>
        <translation>The search cannot be saved: its groups are nested more than %1 levels deep.</translation>
    </message>
</context>
</TS>
