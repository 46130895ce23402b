<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="fr">
<context>
    <name>Main</name>
    <message id="Main.Cons_Help">
        <source>Aide</source>
        <translation>Hilfe</translation>
    </message>
    <message id="Main.Cons_Hours">
        <source>Heures</source>
        <translation>Stunden</translation>
    </message>
    <message id="Main.Cons_Minutes">
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message id="Main.Cons_Lang">
        <source>2</source>
        <translation>3</translation>
    </message>
    <message id="Main.Cons_None">
        <source>Aucun</source>
        <translation>Kein Ton</translation>
    </message>
    <message id="Main.Cons_About">
        <source>A propos de ZR Timer</source>
        <translation>Über ZR Timer</translation>
    </message>
    <message id="Main.Cons_WebSite">
        <source>ZR Timer sur le Web</source>
        <translation>ZR Timer im Web</translation>
    </message>
    <message id="Main.Cons_File">
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
    <message id="Main.Cons_HelpItem">
        <source>Guide de l’utilisateur</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message id="Main.Cons_AlarmSound">
        <source>Sons d'alarmes</source>
        <translation>Alarmtöne</translation>
    </message>
    <message id="Main.Cons_Seconds">
        <source>Secondes</source>
        <translation>Sekunden</translation>
    </message>
    <message id="Main.Cons_ShowSeconds">
        <source>Afficher les secondes</source>
        <translation>Sekunden einblenden</translation>
    </message>
    <message id="Main.Cons_HideSeconds">
        <source>Masquer les secondes</source>
        <translation>Sekunden ausblenden</translation>
    </message>
    <message id="Main.Cons_ShowDockIcon">
        <source>Afficher le plus petit compte à rebours dans l'icône du Dock</source>
        <translation>Countdown im Dock-Symbol anzeigen</translation>
    </message>
    <message id="Main.Cons_LockUnlock">
        <source>Verrouiller/déverrouiller la fenêtre</source>
        <translation>Fenster sperren/entsperren</translation>
    </message>
</context>
<context>
    <name>WinAlert</name>
    <message id="WinAlert.Cons_Msg">
        <source>Le temps est écoulé!</source>
        <translation>Die Zeit ist um!</translation>
    </message>
    <message id="WinAlert.Cons_Close">
        <source>Cliquer pour fermer</source>
        <translation>Zum Schließen klicken</translation>
    </message>
</context>
<context>
    <name>WinHelp</name>
    <message id="WinHelp.Cons_Help">
        <source>Aide</source>
        <translation>Hilfe</translation>
    </message>
    <message id="WinHelp.Cons_Welcome">
        <source>Aide rapide pour ZR Timer</source>
        <translation>Kurzhilfe für ZR Timer</translation>
    </message>
    <message id="WinHelp.Cons_WelcomeMsg">
        <source>ZR Timer est un minuteur très simple d'emploi. Il suffit de régler la durée désirée à l'aide du scroll de la souris ou du clavier et d'appuyer sur «Start».</source>
        <translation>ZR Timer ist ein ganz einfach zu bedienender Countdown-Timer. Stellen Sie die gewünschte Dauer mit dem Mausrad oder der Tastatur ein und drücken Sie „Start“.</translation>
    </message>
    <message id="WinHelp.Cons_SetFloating">
        <source>Met la fenêtre en transparence et toujours visible</source>
        <translation>Fenster durchsichtig und immer sichtbar</translation>
    </message>
    <message id="WinHelp.Cons_Help1">
        <source>Cette fenêtre</source>
        <translation>Dieses Fenster</translation>
    </message>
    <message id="WinHelp.Cons_Amazing">
        <source>Aidez-nous à créer d'incroyables logiciels</source>
        <translation>Helfen Sie uns, tolle Software zu machen</translation>
    </message>
    <message id="WinHelp.Cons_SetSound">
        <source>Choix de l'alarme sonore</source>
        <translation>Auswahl des Alarmtons</translation>
    </message>
    <message id="WinHelp.Cons_PlaySound">
        <source>Cliquez sur cette icône pour écouter l'alarme sélectionnée</source>
        <translation>Klicken Sie auf dieses Symbol, um den Alarmton anzuhören</translation>
    </message>
    <message id="WinHelp.Cons_Scroll">
        <source>Déplacez la souris sur les heures, les minutes et les secondes et utilisez le scroll pour en modifier la valeur</source>
        <translation>Bewegen Sie die Maus über die Stunden, Minuten oder Sekunden und ändern Sie den Wert mit dem Mausrad</translation>
    </message>
    <message id="WinHelp.Cons_Tip">
        <source>Astuces clavier:</source>
        <translation>Tastatur-Tipps:</translation>
    </message>
    <message id="WinHelp.Cons_TipMsg">
        <source>- Entrez l'heure souhaitée directement à partir du clavier, par exemple:
&#xa0;&#xa0; 45 pour 45 secondes ou 13000 pour 1h30
&#xa0;&#xa0; Pressez . (point) pour multiplier par 60 la valeur entrée (50. = 50min)
- ESC pour remettre le réglage à 0
- ENTER pour démarrer / arrêter le chronomètre
- ESPACE pour suspendre le chronomètre
- CTRL-S pour afficher / masquer le réglage des secondes</source>
        <translation>- Geben Sie die Zeit direkt über die Tastatur ein, zum Beispiel:
&#xa0;&#xa0; 45 für 45 Sekunden oder 13000 für 1 Std. 30
&#xa0;&#xa0; Drücken Sie . (Punkt), um Minuten einzugeben (50. = 50 Min.)
- ESC setzt die Zeit auf 0 zurück
- EINGABE startet / stoppt den Countdown
- LEERTASTE hält den Countdown an / setzt ihn fort
- STRG-S blendet die Sekunden ein / aus</translation>
    </message>
    <message id="WinHelp.Cons_Info">
        <source>Notez que le Timer fonctionne uniquement lorsque l'ordinateur est allumé. Si l'ordinateur est éteint ou en veille, aucune alerte ne sera affichée.</source>
        <translation>Bitte beachten Sie: Der Timer läuft nur, solange der Computer eingeschaltet ist. Ist er ausgeschaltet oder im Ruhezustand, erscheint kein Alarm.</translation>
    </message>
</context>
<context>
    <name>WinAbout</name>
    <message id="WinAbout.Cons_About">
        <source>A propos de ...</source>
        <translation>Über ...</translation>
    </message>
    <message id="WinAbout.Cons_Copyright">
        <source>Copyright © 2011-2026 Vemora Software</source>
        <translation>Copyright © 2011-2026 Vemora Software</translation>
    </message>
    <message id="WinAbout.Cons_AllRights">
        <source>Tous droits réservés.</source>
        <translation>Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>WinNews</name>
    <message id="WinNews.Cons_Lang">
        <source>FR</source>
        <translation>DE</translation>
    </message>
    <message id="WinNews.Cons_Title">
        <source>La meilleure version jamais conçue !</source>
        <translation>Die beste Version, die es je gab!</translation>
    </message>
    <message id="WinNews.Cons_Msg1">
        <source>Aidez-nous à créer d'incroyables logiciels</source>
        <translation>Helfen Sie uns, tolle Software zu machen</translation>
    </message>
    <message id="WinNews.Cons_Msg2">
        <source>Vous aimez ce logiciel, nous aussi. Nous sommes fiers de pouvoir vous proposer gratuitement un logiciel de qualité qui évolue depuis 2011 sans publicité ni collecte de vos informations! Le seul revenu que nous ayons provient de ZR Kairex, alors pensez à nous en soutenant la version PRO... MERCI BEAUCOUP!</source>
        <translation>Ihnen gefällt diese Software, uns auch. Wir sind stolz darauf, Ihnen kostenlos eine hochwertige Software anzubieten, die seit 2011 ohne Werbung und ohne das Sammeln Ihrer Daten weiterentwickelt wird! Unsere einzige Einnahme ist ZR Kairex, denken Sie also an uns und unterstützen Sie die PRO-Version... VIELEN DANK!</translation>
    </message>
    <message id="WinNews.Cons_Msg3">
        <source>✓  Utilisez jusqu'à 10 Timers simultanément
✓  Passez en mode "Timer" ou en mode "Alarme"
✓  Choisissez entre un affichage "normal",
    "plein écran" ou "toujours visible"
✓  Utilisez les fonctions: count over, loop, link to
✓  Personnalisez le titre et le message d'alerte
✓  Personnalisez l’arrière plan avec plus de 25 couleurs 
✓  Ajoutez vos propres image de fond d’écran
✓  Ajoutez vos propres sons d'alarme
✓  Réglez le volume de l’alarme
✓  Répétez l’alarme en boucle
✓  Affichez le temps restant dans une mini fenêtre séparée 
✓  Traduit en FR, DE, EN, IT, ES, RU, CN et JP
</source>
        <translation>✓  Bis zu 10 Timer gleichzeitig verwenden
✓  Modus „Timer“ oder „Wecker“ wählen
✓  Anzeige wählen: „normal“, „Vollbild“
    oder „immer im Vordergrund“
✓  Funktionen nutzen: count over, loop, link to
✓  Titel und Alarmmeldung anpassen
✓  Hintergrund mit über 25 Farben gestalten
✓  Eigene Hintergrundbilder hinzufügen
✓  Eigene Alarmtöne hinzufügen
✓  Alarmlautstärke einstellen
✓  Alarm in Schleife wiederholen
✓  Restzeit in einem eigenen Mini-Fenster zeigen
✓  Übersetzt in FR, DE, EN, IT, ES, RU, CN und JP
</translation>
    </message>
    <message id="WinNews.Cons_Msg4">
        <source>Offre spéciale jusqu'au 31 décembre 2019 !</source>
        <translation>Sonderangebot bis zum 31. Dezember 2019!</translation>
    </message>
</context>
</TS>
