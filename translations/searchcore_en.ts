<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>GestionnaireChampsRecherches</name>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="21"/>
        <source>Le fichier des champs dépasse %1 Mio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="125"/>
        <source>Le fichier des champs est vide ou incomplet (ligne %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="132"/>
        <source>Fichier des champs incorrect, ligne %1&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="138"/>
        <source>Le fichier des champs n&apos;est pas un XML bien formé, ligne %1&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="163"/>
        <source>l&apos;attribut «&#xa0;version&#xa0;» de &lt;champs&gt; manque.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="166"/>
        <source>version «&#xa0;%1&#xa0;» du fichier des champs inconnue (seule la version 1 est lue).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="172"/>
        <location filename="../searchcore/fichierchamps.cpp" line="210"/>
        <source>genre «&#xa0;%1&#xa0;» inconnu (masculin ou feminin).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="178"/>
        <source>élément inconnu &lt;%1&gt; dans &lt;champs&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="189"/>
        <source>plus de %1 champs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="197"/>
        <source>l&apos;attribut «&#xa0;uuid&#xa0;» de &lt;champ&gt; manque.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="200"/>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas un uuid valide et non nul entre accolades.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="204"/>
        <source>l&apos;uuid %1 est déjà celui d&apos;un autre champ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="216"/>
        <source>élision «&#xa0;%1&#xa0;» inconnue (auto, oui ou non).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="227"/>
        <source>&lt;%1&gt; figure deux fois dans le même &lt;champ&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="269"/>
        <source>élément inconnu &lt;%1&gt; dans &lt;champ&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="281"/>
        <source>&lt;%1&gt; manque dans le champ %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="285"/>
        <source>&lt;nom&gt; est vide dans le champ %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="288"/>
        <source>&lt;presentation&gt; est vide dans le champ %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="291"/>
        <source>&lt;filtrage&gt; est vide dans le champ %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="294"/>
        <source>le nom «&#xa0;%1&#xa0;» est déjà celui d&apos;un autre champ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="298"/>
        <source>&lt;valeurs&gt; n&apos;a pas de sens pour le filtrage %1 (champ %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="318"/>
        <source>élément inconnu &lt;%1&gt; dans &lt;%2&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="321"/>
        <source>plus de %1 tables et valeurs en tout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="330"/>
        <source>valeur vide dans &lt;valeurs&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="332"/>
        <source>la valeur «&#xa0;%1&#xa0;» figure deux fois dans &lt;valeurs&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="348"/>
        <location filename="../searchcore/gestionnairechampsrecherches.cpp" line="60"/>
        <source>Le fichier des champs n&apos;est pas ouvert en lecture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/fichierchamps.cpp" line="365"/>
        <source>Lecture du fichier des champs impossible&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/gestionnairechampsrecherches.cpp" line="14"/>
        <source>fiches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/gestionnairechampsrecherches.cpp" line="47"/>
        <source>Impossible d&apos;ouvrir le fichier des champs «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/gestionnairechampsrecherches.cpp" line="137"/>
        <source>Champ inconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/gestionnairechampsrecherches.cpp" line="138"/>
        <source>champ inconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/gestionnairechampsrecherches.cpp" line="140"/>
        <source>Champ inconnu «&#xa0;%1&#xa0;»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/gestionnairechampsrecherches.cpp" line="141"/>
        <source>champ inconnu «&#xa0;%1&#xa0;»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/gestionnairechampsrecherches.cpp" line="143"/>
        <source>Ce champ n&apos;existe plus dans le fichier des champs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LecteurXml</name>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="97"/>
        <source>plus de %1 éléments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="112"/>
        <source>texte inattendu hors des éléments de texte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="116"/>
        <source>les déclarations DTD (DOCTYPE) ne sont pas admises.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="118"/>
        <source>référence d&apos;entité non résolue «&#xa0;%1&#xa0;».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="120"/>
        <source>contenu inattendu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="132"/>
        <source>l&apos;élément &lt;%1&gt; est dans un espace de noms («&#xa0;%2&#xa0;»), ce que le format n&apos;admet pas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="156"/>
        <source>le document ne contient aucun élément.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="161"/>
        <source>l&apos;élément racine doit être &lt;%1&gt;, pas &lt;%2&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="193"/>
        <source>attribut inconnu «&#xa0;%1&#xa0;» sur &lt;%2&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="196"/>
        <source>l&apos;attribut «&#xa0;%1&#xa0;» dépasse %2 caractères.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="211"/>
        <source>le texte de &lt;%1&gt; dépasse %2 caractères.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/lecteurxml.cpp" line="221"/>
        <source>élément &lt;%1&gt; inattendu dans &lt;%2&gt;, qui ne contient que du texte.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueryStreamReader</name>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="36"/>
        <source>La recherche dépasse %1 octets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="348"/>
        <source>Lecture de la recherche interrompue&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="351"/>
        <source>Le document de la recherche est vide ou incomplet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="352"/>
        <source>Le document de la recherche est incomplet (ligne %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="358"/>
        <source>Recherche incorrecte, ligne %1&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="363"/>
        <source>XML mal formé, ligne %1&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="368"/>
        <source>élément &lt;%1&gt; inattendu dans &lt;%2&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="383"/>
        <source>l&apos;attribut «&#xa0;%1&#xa0;» de &lt;%2&gt; manque.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="391"/>
        <source>valeur «&#xa0;%1&#xa0;» incorrecte pour l&apos;attribut «&#xa0;%2&#xa0;» de &lt;%3&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="452"/>
        <source>version «&#xa0;%1&#xa0;» inconnue (seule la version 1 est lue).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="479"/>
        <source>&lt;%1&gt; figure deux fois dans &lt;recherche&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="533"/>
        <source>&lt;criteres&gt; ne contient qu&apos;un &lt;groupe&gt;, pas &lt;%1&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="536"/>
        <source>&lt;criteres&gt; contient plus d&apos;un &lt;groupe&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="566"/>
        <source>groupes imbriqués sur plus de %1 niveaux.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="670"/>
        <source>&lt;expression&gt; manque dans &lt;chaine&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="733"/>
        <source>&lt;entier&gt; demande deux &lt;borne&gt; (G et D) et &lt;valeurs&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="753"/>
        <source>&lt;%1&gt; demande deux &lt;borne&gt; (G et D).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="782"/>
        <source>deux bornes du côté %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="804"/>
        <source>&lt;valeur&gt; manque dans &lt;borne&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="862"/>
        <source>type de valeur «&#xa0;%1&#xa0;» inconnu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="865"/>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas une valeur de type %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="881"/>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas un entier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querystreamreader.cpp" line="900"/>
        <source>Le document de la recherche n&apos;est pas ouvert en lecture.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueryToLanguage</name>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="118"/>
        <source>champ non précisé</source>
        <extracomment>Stands for the field of a criterion that has none: &quot;le champ non précisé vaut oui&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="130"/>
        <source>champ sans nom</source>
        <extracomment>A field with neither a name for the prose nor a technical name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="133"/>
        <source>champ «&#xa0;%1&#xa0;»</source>
        <extracomment>A field known by its technical name only: &quot;champ « CODE_POSTAL »&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="141"/>
        <source>l&apos;%1</source>
        <extracomment>Elided definite article before a field&apos;s noun: &quot;l&apos;adresse&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="144"/>
        <source>la %1</source>
        <extracomment>Feminine definite article before a field&apos;s noun: &quot;la date de naissance&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="147"/>
        <source>le %1</source>
        <extracomment>Masculine definite article before a field&apos;s noun: &quot;le nom&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="151"/>
        <source>elle</source>
        <extracomment>A feminine field in a second clause: &quot;… et elle tombe avant le 1er mars 2011&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="154"/>
        <source>il</source>
        <extracomment>A masculine field in a second clause: &quot;… et il est inférieur à 10&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="172"/>
        <location filename="../searchcore/querytolanguage.cpp" line="1107"/>
        <source>%1, %2</source>
        <extracomment>Joins an item to the first items of a list: &quot;A, B&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="178"/>
        <source>%1 et %2</source>
        <comment>list</comment>
        <extracomment>Joins the last item of a list: &quot;A, B et C&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="181"/>
        <source>%1 ou %2</source>
        <comment>list</comment>
        <extracomment>Joins the last item of a list: &quot;A, B ou C&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="191"/>
        <source>%1, ni %2</source>
        <extracomment>Continues a negative list: &quot;ni 1, ni 3, ni 7&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="215"/>
        <source>&#xa0;</source>
        <comment>thousands separator</comment>
        <extracomment>Thousands separator in numbers such as 65 536 (a no-break space in French).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="232"/>
        <source>-%1</source>
        <extracomment>A negative number: &quot;-8&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="239"/>
        <source>%1਎space</source>
        <extracomment>One blank character at the start or end of an expression: &quot;1 espace&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="242"/>
        <source>%1਎spaces</source>
        <extracomment>Blank characters at the start or end of an expression: &quot;2 espaces&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="256"/>
        <source>un texte fait de %1</source>
        <extracomment>An expression made of blanks only: &quot;un texte fait de 3 espaces&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="262"/>
        <source>«&#xa0;%1&#xa0;»</source>
        <extracomment>Quotes a user&apos;s text: « Dupont ».</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="264"/>
        <source>%1 (avec %2 au début et %3 à la fin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="268"/>
        <source>%1 (avec %2 au début)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="270"/>
        <source>%1 (avec %2 à la fin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="277"/>
        <source>vide</source>
        <extracomment>A stored value whose text is empty.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="283"/>
        <source>la valeur non reconnue %1</source>
        <extracomment>A stored bound that cannot be read as what the criterion expects.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="301"/>
        <source>une valeur non renseignée</source>
        <extracomment>An integer bound left empty: &quot;est égal à une valeur non renseignée&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="308"/>
        <source>,</source>
        <extracomment>Decimal separator.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="321"/>
        <source>janvier</source>
        <extracomment>Month name in a date such as &quot;1er janvier 2011&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="323"/>
        <source>février</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="325"/>
        <source>mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="327"/>
        <source>avril</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="329"/>
        <source>mai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="331"/>
        <source>juin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="333"/>
        <source>juillet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="335"/>
        <source>août</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="337"/>
        <source>septembre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="339"/>
        <source>octobre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="341"/>
        <source>novembre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="343"/>
        <source>décembre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="355"/>
        <source>1er</source>
        <extracomment>The first day of a month, in a date: &quot;1er mars 2011&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="358"/>
        <source>%1&#xa0;%2 %3</source>
        <extracomment>A date: day, month name, year (&quot;1er mars 2011&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="369"/>
        <source>%1&#xa0;h</source>
        <extracomment>A time of day on the hour: &quot;8 h&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="373"/>
        <source>%1&#xa0;h&#xa0;%2</source>
        <extracomment>A time of day with minutes: &quot;8 h 30&quot;, &quot;8 h 05&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="379"/>
        <source>%1&#xa0;h&#xa0;%2&#xa0;min&#xa0;%3&#xa0;s</source>
        <extracomment>A time of day with seconds: &quot;8 h 30 min 15 s&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="382"/>
        <source>%1&#xa0;h&#xa0;%2&#xa0;min&#xa0;%3&#xa0;s&#xa0;%4&#xa0;ms</source>
        <extracomment>A time of day with milliseconds: &quot;8 h 0 min 0 s 5 ms&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="389"/>
        <source>le %1</source>
        <comment>date</comment>
        <extracomment>A day as a bound: &quot;tombe le 1er mars 2011&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="395"/>
        <source>le %1 à %2</source>
        <extracomment>A date and time as a bound: &quot;tombe le 1er mars 2011 à 8 h 30&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="406"/>
        <source>%1ਊn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="407"/>
        <source>%1ਊns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="409"/>
        <source>%1&#xa0;trimestre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="410"/>
        <source>%1&#xa0;trimestres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="414"/>
        <source>%1&#xa0;mois</source>
        <comment>singular</comment>
        <extracomment>One month: &quot;1 mois&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="417"/>
        <source>%1&#xa0;mois</source>
        <comment>plural</comment>
        <extracomment>Several months: &quot;3 mois&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="419"/>
        <source>%1&#xa0;semaine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="420"/>
        <source>%1&#xa0;semaines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="422"/>
        <source>%1&#xa0;jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="423"/>
        <source>%1&#xa0;jours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="433"/>
        <source>aujourd&apos;hui</source>
        <extracomment>A bound of 0 periods from today: today itself, whatever the unit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="438"/>
        <source>aujourd&apos;hui moins %1</source>
        <extracomment>A day in the past: &quot;aujourd&apos;hui moins 3 mois&quot; (the day three months ago).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="441"/>
        <source>aujourd&apos;hui plus %1</source>
        <extracomment>A day in the future: &quot;aujourd&apos;hui plus 2 semaines&quot; (the day two weeks from now).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="448"/>
        <source>une heure non renseignée</source>
        <extracomment>A time bound left empty: &quot;est avant une heure non renseignée&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="451"/>
        <source>une date non renseignée</source>
        <extracomment>A date bound left empty: &quot;tombe avant une date non renseignée&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="491"/>
        <source>la valeur %1 d&apos;unité inconnue</source>
        <extracomment>A bound in a unit this version does not know: &quot;la valeur « 3 » d&apos;unité inconnue&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="499"/>
        <source>%1 n&apos;est pas définie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="500"/>
        <source>%1 n&apos;est pas défini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="502"/>
        <source>%1 est définie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="502"/>
        <source>%1 est défini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="510"/>
        <source>%1 n&apos;est pas égale à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="511"/>
        <source>%1 n&apos;est pas égal à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="513"/>
        <source>%1 est égale à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="514"/>
        <source>%1 est égal à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="517"/>
        <source>%1 n&apos;est pas inférieure ou égale à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="518"/>
        <source>%1 n&apos;est pas inférieur ou égal à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="520"/>
        <source>%1 est inférieure ou égale à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="521"/>
        <source>%1 est inférieur ou égal à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="524"/>
        <source>%1 n&apos;est pas inférieure à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="525"/>
        <source>%1 n&apos;est pas inférieur à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="527"/>
        <source>%1 est inférieure à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="528"/>
        <source>%1 est inférieur à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="531"/>
        <source>%1 n&apos;est pas supérieure ou égale à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="532"/>
        <source>%1 n&apos;est pas supérieur ou égal à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="534"/>
        <source>%1 est supérieure ou égale à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="535"/>
        <source>%1 est supérieur ou égal à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="538"/>
        <source>%1 n&apos;est pas supérieure à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="539"/>
        <source>%1 n&apos;est pas supérieur à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="541"/>
        <source>%1 est supérieure à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="542"/>
        <source>%1 est supérieur à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="551"/>
        <source>%1 ne tombe pas %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="553"/>
        <source>%1 tombe %2</source>
        <extracomment>A date criterion: &quot;la date de naissance tombe le 1er mars 2011&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="556"/>
        <source>%1 ne tombe pas au plus tard %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="557"/>
        <source>%1 tombe au plus tard %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="559"/>
        <source>%1 ne tombe pas avant %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="560"/>
        <source>%1 tombe avant %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="563"/>
        <source>%1 ne tombe pas au plus tôt %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="564"/>
        <source>%1 tombe au plus tôt %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="566"/>
        <source>%1 ne tombe pas après %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="567"/>
        <source>%1 tombe après %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="576"/>
        <source>%1 n&apos;est pas %2</source>
        <comment>time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="578"/>
        <source>%1 est %2</source>
        <comment>time</comment>
        <extracomment>A time-of-day criterion: &quot;l&apos;heure d&apos;arrivée est 8 h 30&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="581"/>
        <source>%1 n&apos;est pas au plus tard %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="582"/>
        <source>%1 est au plus tard %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="584"/>
        <source>%1 n&apos;est pas avant %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="585"/>
        <source>%1 est avant %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="588"/>
        <source>%1 n&apos;est pas au plus tôt %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="589"/>
        <source>%1 est au plus tôt %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="591"/>
        <source>%1 n&apos;est pas après %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="592"/>
        <source>%1 est après %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="615"/>
        <source>%1 ne tombe pas entre %2 et %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="617"/>
        <source>%1 tombe entre %2 et %3</source>
        <extracomment>Both days included.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="620"/>
        <source>%1 n&apos;est pas comprise entre %2 et %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="621"/>
        <source>%1 n&apos;est pas compris entre %2 et %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="624"/>
        <source>%1 est comprise entre %2 et %3</source>
        <extracomment>Both bounds included.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="625"/>
        <source>%1 est compris entre %2 et %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="633"/>
        <source>%1 ne tombe pas strictement entre %2 et %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="634"/>
        <source>%1 tombe strictement entre %2 et %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="637"/>
        <source>%1 n&apos;est pas strictement comprise entre %2 et %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="638"/>
        <source>%1 n&apos;est pas strictement compris entre %2 et %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="640"/>
        <source>%1 est strictement comprise entre %2 et %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="641"/>
        <source>%1 est strictement compris entre %2 et %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="650"/>
        <source>%1 n&apos;est pas à la fois supérieure ou égale à %2 et inférieure à %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="654"/>
        <source>%1 n&apos;est pas à la fois supérieur ou égal à %2 et inférieur à %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="657"/>
        <source>%1 est supérieure ou égale à %2 et inférieure à %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="658"/>
        <source>%1 est supérieur ou égal à %2 et inférieur à %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="661"/>
        <source>%1 ne tombe pas à la fois au plus tôt %2 et avant %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="662"/>
        <source>%1 tombe au plus tôt %2 et avant %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="665"/>
        <source>%1 n&apos;est pas à la fois au plus tôt %2 et avant %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="666"/>
        <source>%1 est au plus tôt %2 et avant %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="677"/>
        <source>%1 n&apos;est pas à la fois supérieure à %2 et inférieure ou égale à %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="681"/>
        <source>%1 n&apos;est pas à la fois supérieur à %2 et inférieur ou égal à %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="684"/>
        <source>%1 est supérieure à %2 et inférieure ou égale à %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="685"/>
        <source>%1 est supérieur à %2 et inférieur ou égal à %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="688"/>
        <source>%1 ne tombe pas à la fois après %2 et au plus tard %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="689"/>
        <source>%1 tombe après %2 et au plus tard %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="692"/>
        <source>%1 n&apos;est pas à la fois après %2 et au plus tard %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="693"/>
        <source>%1 est après %2 et au plus tard %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="702"/>
        <source>aucune valeur n&apos;est retenue pour %1</source>
        <extracomment>A criterion that keeps no value at all.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="705"/>
        <source>%1 peut prendre n&apos;importe quelle valeur</source>
        <extracomment>A criterion that sets no condition.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="758"/>
        <source>%1 ou %2</source>
        <comment>clauses</comment>
        <extracomment>Two negated clauses on one field: &quot;le nombre de visites n&apos;est pas défini ou il n&apos;est pas inférieur à 10&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="762"/>
        <source>%1 et %2</source>
        <comment>clauses</comment>
        <extracomment>Two clauses on one field: &quot;le nombre de visites est défini et il est inférieur à 10&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="781"/>
        <source>à %1</source>
        <extracomment>A time or an unreadable value after &quot;tombe&quot;: &quot;tombe à 8 h 30&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="808"/>
        <source>%1 ne vaut pas oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="809"/>
        <source>%1 ne vaut pas non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="811"/>
        <source>%1 vaut oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="812"/>
        <source>%1 vaut non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="822"/>
        <source>%1 n&apos;est pas égale à %2</source>
        <comment>text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="823"/>
        <source>%1 n&apos;est pas égal à %2</source>
        <comment>text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="825"/>
        <source>%1 est égale à %2</source>
        <comment>text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="826"/>
        <source>%1 est égal à %2</source>
        <comment>text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="829"/>
        <source>%1 n&apos;est pas similaire à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="830"/>
        <source>%1 est similaire à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="833"/>
        <source>%1 ne commence pas par %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="834"/>
        <source>%1 commence par %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="836"/>
        <source>%1 ne finit pas par %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="837"/>
        <source>%1 finit par %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="839"/>
        <source>%1 ne contient pas %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="840"/>
        <source>%1 contient %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="851"/>
        <source>un texte vide</source>
        <extracomment>An empty text expression: &quot;le nom est égal à un texte vide&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="865"/>
        <source>une valeur vide</source>
        <extracomment>An empty value of an enumeration.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="872"/>
        <source>%1 est %2</source>
        <comment>enumeration</comment>
        <extracomment>An enumeration: &quot;le sexe est « Femme »&quot;, &quot;le jour est « Samedi » ou « Dimanche »&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="876"/>
        <source>%1 n&apos;est pas %2</source>
        <comment>enumeration</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="880"/>
        <source>%1 n&apos;est ni %2 ni %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="884"/>
        <source>%1 n&apos;est ni %2</source>
        <extracomment>Three values or more: %2 is &quot;« A », ni « B », ni « C »&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="906"/>
        <source>%1 vaut %2</source>
        <extracomment>A list of accepted numbers: &quot;le nombre de visites vaut 1, 3 ou 7&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="910"/>
        <source>%1 ne vaut pas %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="912"/>
        <source>%1 ne vaut ni %2 ni %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="916"/>
        <source>%1 ne vaut ni %2</source>
        <extracomment>Three values or more: %2 is &quot;1, ni 3, ni 7&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="966"/>
        <source>les conditions suivantes ne sont pas toutes remplies</source>
        <extracomment>Heading of an inverted AND group.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="969"/>
        <source>toutes les conditions suivantes sont remplies</source>
        <extracomment>Heading of an AND group.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="973"/>
        <source>aucune des conditions suivantes n&apos;est remplie</source>
        <extracomment>Heading of an inverted OR group.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="976"/>
        <source>au moins une des conditions suivantes est remplie</source>
        <extracomment>Heading of an OR group.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="982"/>
        <source>aucune condition (groupe vide)</source>
        <extracomment>An item of a list of conditions that is an empty group.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1068"/>
        <source>– %1&#xa0;:</source>
        <extracomment>An item that introduces a sub-list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1071"/>
        <source>– %1.</source>
        <extracomment>The last item of a list of conditions.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1074"/>
        <source>– %1&#xa0;;</source>
        <extracomment>An item of a list of conditions, followed by another.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1089"/>
        <source>Champ sans nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1102"/>
        <source>Aucun champ n&apos;est affiché.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1104"/>
        <source>Champ affiché&#xa0;: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1108"/>
        <source>Champs affichés, dans l&apos;ordre&#xa0;: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1114"/>
        <source>fiches</source>
        <extracomment>What a search selects when the host did not say (feminine plural).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1126"/>
        <source>Toutes les %1 sont retenues.</source>
        <extracomment>No condition; %1 is the feminine subject (&quot;fiches&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1129"/>
        <source>Tous les %1 sont retenus.</source>
        <extracomment>No condition; %1 is the masculine subject (&quot;adhérents&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1135"/>
        <source>Sont retenues les %1 pour lesquelles %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1137"/>
        <source>Sont retenus les %1 pour lesquels %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1143"/>
        <source>Sont retenues les %1 pour lesquelles %2&#xa0;:</source>
        <extracomment>Introduces a list of conditions; %2 is a group&apos;s heading.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1146"/>
        <source>Sont retenus les %1 pour lesquels %2&#xa0;:</source>
        <extracomment>Introduces a list of conditions; %2 is a group&apos;s heading.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1161"/>
        <source>par %1 dans l&apos;ordre croissant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1163"/>
        <source>par %1 dans l&apos;ordre décroissant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1166"/>
        <source>Les résultats ne sont pas triés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1170"/>
        <source>%1, puis %2</source>
        <extracomment>Joins sort keys: &quot;par nom dans l&apos;ordre croissant, puis par prénom…&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1172"/>
        <source>Les résultats sont triés %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1178"/>
        <source>%1.</source>
        <comment>sentence</comment>
        <extracomment>A criterion&apos;s sentence standing alone.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1213"/>
        <source>Les résultats sont groupés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1215"/>
        <source>Les résultats ne sont pas groupés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1224"/>
        <source>%1&#xa0;: %2.</source>
        <extracomment>A group without conditions: &quot;Toutes les conditions suivantes sont remplies : aucune condition (groupe vide).&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../searchcore/querytolanguage.cpp" line="1228"/>
        <source>%1&#xa0;:</source>
        <comment>heading</comment>
        <extracomment>A group&apos;s heading before the list of its conditions.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
