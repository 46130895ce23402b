<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Main</name>
    <message id="Main.Cons_Help">
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message id="Main.Cons_Hours">
        <source>Heures</source>
        <translation>Hours</translation>
    </message>
    <message id="Main.Cons_Minutes">
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message id="Main.Cons_Lang">
        <source>2</source>
        <translation>1</translation>
    </message>
    <message id="Main.Cons_None">
        <source>Aucun</source>
        <translation>None</translation>
    </message>
    <message id="Main.Cons_About">
        <source>A propos de ZR Timer</source>
        <translation>About ZR Timer</translation>
    </message>
    <message id="Main.Cons_WebSite">
        <source>ZR Timer sur le Web</source>
        <translation>ZR Timer on the Web</translation>
    </message>
    <message id="Main.Cons_File">
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message id="Main.Cons_HelpItem">
        <source>Guide de l’utilisateur</source>
        <translation>User Guide</translation>
    </message>
    <message id="Main.Cons_AlarmSound">
        <source>Sons d'alarmes</source>
        <translation>Alarm Sounds</translation>
    </message>
    <message id="Main.Cons_Seconds">
        <source>Secondes</source>
        <translation>Seconds</translation>
    </message>
    <message id="Main.Cons_ShowSeconds">
        <source>Afficher les secondes</source>
        <translation>Show Seconds</translation>
    </message>
    <message id="Main.Cons_HideSeconds">
        <source>Masquer les secondes</source>
        <translation>Hide Seconds</translation>
    </message>
    <message id="Main.Cons_ShowDockIcon">
        <source>Afficher le plus petit compte à rebours dans l'icône du Dock</source>
        <translation>Show the Countdown in the Dock Icon</translation>
    </message>
    <message id="Main.Cons_LockUnlock">
        <source>Verrouiller/déverrouiller la fenêtre</source>
        <translation>Lock/Unlock Window</translation>
    </message>
</context>
<context>
    <name>WinAlert</name>
    <message id="WinAlert.Cons_Msg">
        <source>Le temps est écoulé!</source>
        <translation>Time is up!</translation>
    </message>
    <message id="WinAlert.Cons_Close">
        <source>Cliquer pour fermer</source>
        <translation>Click to close</translation>
    </message>
</context>
<context>
    <name>WinHelp</name>
    <message id="WinHelp.Cons_Help">
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message id="WinHelp.Cons_Welcome">
        <source>Aide rapide pour ZR Timer</source>
        <translation>ZR Timer Quick Help</translation>
    </message>
    <message id="WinHelp.Cons_WelcomeMsg">
        <source>ZR Timer est un minuteur très simple d'emploi. Il suffit de régler la durée désirée à l'aide du scroll de la souris ou du clavier et d'appuyer sur «Start».</source>
        <translation>ZR Timer is a countdown timer that could not be simpler to use. Just set the time you want with the mouse wheel or the keyboard and press “Start”.</translation>
    </message>
    <message id="WinHelp.Cons_SetFloating">
        <source>Met la fenêtre en transparence et toujours visible</source>
        <translation>Window translucent and always on top</translation>
    </message>
    <message id="WinHelp.Cons_Help1">
        <source>Cette fenêtre</source>
        <translation>This window</translation>
    </message>
    <message id="WinHelp.Cons_Amazing">
        <source>Aidez-nous à créer d'incroyables logiciels</source>
        <translation>Help us make amazing software</translation>
    </message>
    <message id="WinHelp.Cons_SetSound">
        <source>Choix de l'alarme sonore</source>
        <translation>Choice of the alarm sound</translation>
    </message>
    <message id="WinHelp.Cons_PlaySound">
        <source>Cliquez sur cette icône pour écouter l'alarme sélectionnée</source>
        <translation>Click this icon to hear the selected alarm sound</translation>
    </message>
    <message id="WinHelp.Cons_Scroll">
        <source>Déplacez la souris sur les heures, les minutes et les secondes et utilisez le scroll pour en modifier la valeur</source>
        <translation>Move the mouse over the hours, the minutes or the seconds and turn the mouse wheel to change their value</translation>
    </message>
    <message id="WinHelp.Cons_Tip">
        <source>Astuces clavier:</source>
        <translation>Keyboard tips:</translation>
    </message>
    <message id="WinHelp.Cons_TipMsg">
        <source>- Entrez l'heure souhaitée directement à partir du clavier, par exemple:
&#xa0;&#xa0; 45 pour 45 secondes ou 13000 pour 1h30
&#xa0;&#xa0; Pressez . (point) pour multiplier par 60 la valeur entrée (50. = 50min)
- ESC pour remettre le réglage à 0
- ENTER pour démarrer / arrêter le chronomètre
- ESPACE pour suspendre le chronomètre
- CTRL-S pour afficher / masquer le réglage des secondes</source>
        <translation>- Type the time you want straight on the keyboard, for example:
&#xa0;&#xa0; 45 for 45 seconds or 13000 for 1 h 30
&#xa0;&#xa0; Press . (period) to take the value as minutes (50. = 50 min)
- ESC to set the time back to 0
- ENTER to start / stop the countdown
- SPACE to pause / resume the countdown
- CTRL-S to show / hide the seconds</translation>
    </message>
    <message id="WinHelp.Cons_Info">
        <source>Notez que le Timer fonctionne uniquement lorsque l'ordinateur est allumé. Si l'ordinateur est éteint ou en veille, aucune alerte ne sera affichée.</source>
        <translation>Please note that the timer only runs while the computer is on. When the computer is off or asleep, no alert can be shown.</translation>
    </message>
</context>
<context>
    <name>WinAbout</name>
    <message id="WinAbout.Cons_About">
        <source>A propos de ...</source>
        <translation>About ...</translation>
    </message>
    <message id="WinAbout.Cons_Copyright">
        <source>Copyright © 2011-2026 Vemora Software</source>
        <translation>Copyright © 2011-2026 Vemora Software</translation>
    </message>
    <message id="WinAbout.Cons_AllRights">
        <source>Tous droits réservés.</source>
        <translation>All rights reserved.</translation>
    </message>
</context>
<context>
    <name>WinNews</name>
    <message id="WinNews.Cons_Lang">
        <source>FR</source>
        <translation>EN</translation>
    </message>
    <message id="WinNews.Cons_Title">
        <source>La meilleure version jamais conçue !</source>
        <translation>The best version we have ever made!</translation>
    </message>
    <message id="WinNews.Cons_Msg1">
        <source>Aidez-nous à créer d'incroyables logiciels</source>
        <translation>Help us make amazing software</translation>
    </message>
    <message id="WinNews.Cons_Msg2">
        <source>Vous aimez ce logiciel, nous aussi. Nous sommes fiers de pouvoir vous proposer gratuitement un logiciel de qualité qui évolue depuis 2011 sans publicité ni collecte de vos informations! Le seul revenu que nous ayons provient de ZR Kairex, alors pensez à nous en soutenant la version PRO... MERCI BEAUCOUP!</source>
        <translation>You like this software, and so do we. We are proud to offer you, free of charge, quality software that has kept growing since 2011 with no advertising and without collecting any of your data! Our only income comes from ZR Kairex, so please think of us and support the PRO version... THANK YOU VERY MUCH!</translation>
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
        <translation>✓  Run up to 10 timers at the same time
✓  Switch between “Timer” and “Alarm” mode
✓  Choose a “normal”, “full screen”
    or “always on top” display
✓  Use the count over, loop and link to functions
✓  Customize the title and the alert message
✓  Customize the background with over 25 colors
✓  Add your own background pictures
✓  Add your own alarm sounds
✓  Set the alarm volume
✓  Repeat the alarm in a loop
✓  Show the time left in a separate mini window
✓  Translated into FR, DE, EN, IT, ES, RU, CN and JP
</translation>
    </message>
    <message id="WinNews.Cons_Msg4">
        <source>Offre spéciale jusqu'au 31 décembre 2019 !</source>
        <translation>Special offer until December 31, 2019!</translation>
    </message>
</context>
</TS>
