<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ChatOverlay</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Afficher moins</translation>
    </message>
    <message>
        <source>Show whole line</source>
        <translation>Afficher la ligne entière</translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Use the Plus or Minus key to increase or decrease values.
Press Shift or Ctrl+Shift Key to more precise adjustments</source>
        <translation>Touches Plus ou Moins pour augmenter ou diminuer la valeur.
Maj ou Ctrl+Maj pour un réglage plus fin</translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
</context>
<context>
    <name>ConfigFileCommand</name>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
</context>
<context>
    <name>CredentialsView</name>
    <message>
        <source>Saved Vehicles</source>
        <translation>Véhicules enregistrés</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nom du véhicule</translation>
    </message>
    <message>
        <source>Enter vehicle name…</source>
        <translation>Nom du véhicule…</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Enter password…</source>
        <translation>Mot de passe…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
</context>
<context>
    <name>DataGrid</name>
    <message numerus="yes">
        <source>This grid lists %n gauge(s); only the first %1 are shown.</source>
        <translation>
            <numerusform>Cette grille compte %n indicateur ; seuls les %1 premiers sont affichés.</numerusform>
            <numerusform>Cette grille compte %n indicateurs ; seuls les %1 premiers sont affichés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataGridSetup</name>
    <message>
        <source>New Grid</source>
        <translation>Nouvelle grille</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Data Grid Setup</source>
        <translation>Configuration de la grille</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Unnamed Group</source>
        <translation>Groupe sans nom</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>Unnamed Grid</source>
        <translation>Grille sans nom</translation>
    </message>
    <message>
        <source>Add Grid</source>
        <translation>Ajouter une grille</translation>
    </message>
    <message>
        <source>Grid Name</source>
        <translation>Nom de la grille</translation>
    </message>
    <message>
        <source>Delete Grid</source>
        <translation>Supprimer la grille</translation>
    </message>
    <message>
        <source>Grid Layout</source>
        <translation>Disposition de la grille</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Importer un groupe</translation>
    </message>
    <message>
        <source>Grid Group (*.gridgroup)</source>
        <translation>Groupe de grilles (*.gridgroup)</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>Enregistrer le groupe</translation>
    </message>
    <message>
        <source>Import Grid</source>
        <translation>Importer une grille</translation>
    </message>
    <message>
        <source>Data Grid (*.datagrid)</source>
        <translation>Grille de données (*.datagrid)</translation>
    </message>
    <message>
        <source>Save Grid</source>
        <translation>Enregistrer la grille</translation>
    </message>
</context>
<context>
    <name>DataGridView</name>
    <message>
        <source>Edit Grid Settings</source>
        <translation>Modifier les paramètres de la grille</translation>
    </message>
</context>
<context>
    <name>DefaultWindowDialog</name>
    <message>
        <source>Set Default Window (ms)</source>
        <translation>Définir la fenêtre par défaut (ms)</translation>
    </message>
    <message>
        <source>Window Duration (ms)</source>
        <translation>Durée de la fenêtre (ms)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DragDropItemList</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Paste Here</source>
        <translation>Coller ici</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <source>Data Channels</source>
        <translation>Canaux de données</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
</context>
<context>
    <name>LiveDataSetup</name>
    <message>
        <source>New Page</source>
        <translation>Nouvelle page</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Live Data Setup</source>
        <translation>Configuration des données en direct</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Unnamed Group</source>
        <translation>Groupe sans nom</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Unnamed Page</source>
        <translation>Page sans nom</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Ajouter une page</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>Nom de la page</translation>
    </message>
    <message>
        <source>Plot Count</source>
        <translation>Nombre de graphiques</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Supprimer la page</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Importer un groupe</translation>
    </message>
    <message>
        <source>Logging Group (*.logginggroup)</source>
        <translation>Groupe d&apos;enregistrement (*.logginggroup)</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>Enregistrer le groupe</translation>
    </message>
    <message>
        <source>Import Page</source>
        <translation>Importer une page</translation>
    </message>
    <message>
        <source>Logging Page (*.loggingpage)</source>
        <translation>Page d&apos;enregistrement (*.loggingpage)</translation>
    </message>
    <message>
        <source>Save Page</source>
        <translation>Enregistrer la page</translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <source>just now</source>
        <translation>à l&apos;instant</translation>
    </message>
    <message>
        <source>over an hour ago</source>
        <translation>il y a plus d&apos;une heure</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Liste des événements</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>il y a %n seconde</numerusform>
            <numerusform>il y a %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoggingGroupView</name>
    <message numerus="yes">
        <source>This page lists %n plot(s); only the first %1 are shown.</source>
        <translation>
            <numerusform>Cette page compte %n graphique ; seuls les %1 premiers sont affichés.</numerusform>
            <numerusform>Cette page compte %n graphiques ; seuls les %1 premiers sont affichés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Telemetry Disconnected</source>
        <translation>Télémétrie déconnectée</translation>
    </message>
    <message>
        <source>Telemetry [%1] %2 kbit/s</source>
        <translation>Télémétrie [%1] %2 kbit/s</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Voice Connected [%1]</source>
        <translation>Voix connectée [%1]</translation>
    </message>
    <message>
        <source>Voice Disconnected</source>
        <translation>Voix déconnectée</translation>
    </message>
    <message>
        <source>Chat Connected [%1]</source>
        <translation>Chat connecté [%1]</translation>
    </message>
    <message>
        <source>Chat Disconnected</source>
        <translation>Chat déconnecté</translation>
    </message>
    <message>
        <source>Open Chat Console</source>
        <translation>Ouvrir la console de chat</translation>
    </message>
    <message>
        <source>Live Data</source>
        <translation>Données en direct</translation>
    </message>
    <message>
        <source>Voice [%1]: No Microphone or Speaker</source>
        <translation>Voix [%1] : ni microphone ni haut-parleur</translation>
    </message>
    <message>
        <source>Voice [%1]: No Microphone</source>
        <translation>Voix [%1] : pas de microphone</translation>
    </message>
    <message>
        <source>Voice [%1]: No Speaker</source>
        <translation>Voix [%1] : pas de haut-parleur</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>BÊTA</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect Voice</source>
        <translation>Connecter la voix</translation>
    </message>
    <message>
        <source>Disconnect Voice</source>
        <translation>Déconnecter la voix</translation>
    </message>
    <message>
        <source>Connect Text Chat</source>
        <translation>Connecter le chat texte</translation>
    </message>
    <message>
        <source>Disconnect Text Chat</source>
        <translation>Déconnecter le chat texte</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <source>Voice Settings</source>
        <translation>Paramètres vocaux</translation>
    </message>
    <message>
        <source>Text Chat Settings</source>
        <translation>Paramètres du chat texte</translation>
    </message>
    <message>
        <source>Manage Saved Vehicles</source>
        <translation>Gérer les véhicules enregistrés</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Resume Logging</source>
        <translation>Reprendre l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Pause Logging</source>
        <translation>Suspendre l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Set Default Window (ms): </source>
        <translation>Définir la fenêtre par défaut (ms) : </translation>
    </message>
    <message>
        <source>Clear Logged Data</source>
        <translation>Effacer les données enregistrées</translation>
    </message>
    <message>
        <source>Save Log to File</source>
        <translation>Enregistrer le journal dans un fichier</translation>
    </message>
    <message>
        <source>Save Visible Window to File</source>
        <translation>Enregistrer la fenêtre visible dans un fichier</translation>
    </message>
    <message>
        <source>Load Log from File</source>
        <translation>Charger un journal depuis un fichier</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Show Chat Console</source>
        <translation>Afficher la console de chat</translation>
    </message>
    <message>
        <source>Window Count</source>
        <translation>Nombre de fenêtres</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>Track + Grid</source>
        <translation>Circuit + Grille</translation>
    </message>
    <message>
        <source>Plot + Grid</source>
        <translation>Graphique + Grille</translation>
    </message>
    <message>
        <source>Plot + Plot</source>
        <translation>Graphique + Graphique</translation>
    </message>
    <message>
        <source>Set Track File</source>
        <translation>Définir le fichier du circuit</translation>
    </message>
    <message>
        <source>Set GPX File</source>
        <translation>Définir le fichier GPX</translation>
    </message>
    <message>
        <source>Connect Waypoints</source>
        <translation>Relier les points de passage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Save log to file</source>
        <translation>Enregistrer le journal dans un fichier</translation>
    </message>
    <message>
        <source>Data Log File (*.dlf)</source>
        <translation>Fichier de journal de données (*.dlf)</translation>
    </message>
    <message>
        <source>Save visible window to file</source>
        <translation>Enregistrer la fenêtre visible dans un fichier</translation>
    </message>
    <message>
        <source>Load log from file</source>
        <translation>Charger un journal depuis un fichier</translation>
    </message>
    <message>
        <source>Choose a track map GeoJSON file</source>
        <translation>Choisir un fichier GeoJSON de carte du circuit</translation>
    </message>
    <message>
        <source>GeoJSON files (*.geojson)</source>
        <translation>Fichiers GeoJSON (*.geojson)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose a GPX file</source>
        <translation>Choisir un fichier GPX</translation>
    </message>
    <message>
        <source>GPX files (*.gpx)</source>
        <translation>Fichiers GPX (*.gpx)</translation>
    </message>
</context>
<context>
    <name>NumericalGaugeSettings</name>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
</context>
<context>
    <name>QuitDuringSaveDialog</name>
    <message>
        <source>%1 is still being saved. The program closes once it is written.
Quit now without it?</source>
        <translation>%1 est encore en cours de sauvegarde. Le programme se fermera dès qu&apos;il sera écrit.
Quitter maintenant sans lui ?</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Continuer d&apos;attendre</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Quitter sans sauvegarder</translation>
    </message>
</context>
<context>
    <name>RecordingLoadProgress</name>
    <message>
        <source>Loading recording %1</source>
        <translation>Chargement de l&apos;enregistrement %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Saving recording %1</source>
        <translation>Sauvegarde de l&apos;enregistrement %1</translation>
    </message>
    <message>
        <source>The program closes once the recording is written</source>
        <translation>Le programme se fermera dès que l&apos;enregistrement sera écrit</translation>
    </message>
</context>
<context>
    <name>SavedVehicleBox</name>
    <message>
        <source>Saved Vehicles</source>
        <translation>Véhicules</translation>
    </message>
</context>
<context>
    <name>ServerPresetBox</name>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Amérique du Nord</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Connection Settings</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nom du véhicule</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Use SSL</source>
        <translation>Utiliser SSL</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
</context>
<context>
    <name>TextSettingsView</name>
    <message>
        <source>Text Chat Settings</source>
        <translation>Paramètres du chat texte</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nom du véhicule</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>Utiliser SSL/TLS</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
</context>
<context>
    <name>TimePlotAxisOptions</name>
    <message>
        <source>Y Axis Min</source>
        <translation>Min. axe Y</translation>
    </message>
    <message>
        <source>Y Axis Max</source>
        <translation>Max. axe Y</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Échelle auto</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Canal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Canal 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canal 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Canal 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Canal 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Canal 8</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>TrackView</name>
    <message>
        <source>Accel: %1%</source>
        <translation>Accél. : %1 %</translation>
    </message>
    <message>
        <source>Brake: %1 kPa</source>
        <translation>Frein : %1 kPa</translation>
    </message>
    <message>
        <source>Gear: %1</source>
        <translation>Rapport : %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Speed: %1 kph</source>
        <translation>Vitesse : %1 km/h</translation>
    </message>
    <message>
        <source>Power: %1 kW</source>
        <translation>Puissance : %1 kW</translation>
    </message>
    <message>
        <source>Torque: %1 Nm</source>
        <translation>Couple : %1 N·m</translation>
    </message>
    <message>
        <source>%1 g</source>
        <translation>%1 g</translation>
    </message>
</context>
<context>
    <name>VoiceSettingsView</name>
    <message>
        <source>Voice Settings</source>
        <translation>Paramètres vocaux</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nom du véhicule</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>Utiliser SSL/TLS</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorité :</translation>
    </message>
    <message>
        <source>(0=highest, 10=lowest)</source>
        <translation>(0 = la plus haute, 10 = la plus basse)</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Push-to-Talk (PTT)</source>
        <translation>Appuyer pour parler (PTT)</translation>
    </message>
    <message>
        <source>Enable Push-to-Talk</source>
        <translation>Activer « appuyer pour parler »</translation>
    </message>
    <message>
        <source>PTT Key:</source>
        <translation>Touche PTT :</translation>
    </message>
    <message>
        <source>Press key...</source>
        <translation>Appuyez sur une touche...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rebind</source>
        <translation>Réassigner</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Paramètres audio</translation>
    </message>
    <message>
        <source>Enable Audio Playback</source>
        <translation>Activer la lecture audio</translation>
    </message>
    <message>
        <source>Voice Activity Detection</source>
        <translation>Détection d&apos;activité vocale</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>PTT Active</source>
        <translation>PTT actif</translation>
    </message>
    <message>
        <source>PTT Inactive</source>
        <translation>PTT inactif</translation>
    </message>
    <message>
        <source>Voice Detected</source>
        <translation>Voix détectée</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silence</translation>
    </message>
    <message>
        <source>Key(%1)</source>
        <translation>Touche (%1)</translation>
    </message>
</context>
<context>
    <name>VxColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation>Sélecteur de couleur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
</context>
<context>
    <name>VxConfirmButton</name>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>VxConfirmPopup</name>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlot</name>
    <message>
        <source>ms/div</source>
        <translation>ms/div</translation>
    </message>
    <message>
        <source>Edit Plot Settings</source>
        <translation>Modifier les paramètres du graphique</translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlotSetup</name>
    <message>
        <source>Channel </source>
        <translation>Canal </translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlotSetupQuickAdd</name>
    <message>
        <source>Available Channels:</source>
        <translation>Canaux disponibles :</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Selected Channels:</source>
        <translation>Canaux sélectionnés :</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>VxFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>Le dossier « %1 » n’existe pas.</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>« %1 » existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The name typed could not be read whole. Please type it again without “#” and “?”.</source>
        <translation>Le nom saisi n’a pas pu être lu en entier. Veuillez le saisir de nouveau sans « # » ni « ? ».</translation>
    </message>
    <message>
        <source>Please type a name: a name of only blanks or dots cannot be saved.</source>
        <translation>Veuillez saisir un nom : un nom composé uniquement d’espaces ou de points ne peut pas être enregistré.</translation>
    </message>
    <message>
        <source>The name is too long for the file system. Please shorten it.</source>
        <translation>Le nom est trop long pour le système de fichiers. Veuillez le raccourcir.</translation>
    </message>
</context>
<context>
    <name>VxFilterComboBox</name>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
</context>
<context>
    <name>VxFontIconButton</name>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>VxReleaseNotesView</name>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Next Beta</source>
        <translation>Prochaine bêta</translation>
    </message>
    <message>
        <source>Known Issues</source>
        <translation>Problèmes connus</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>BÊTA</translation>
    </message>
</context>
<context>
    <name>VxToastOverlay</name>
    <message>
        <source>Notification log</source>
        <translation>Journal des notifications</translation>
    </message>
    <message>
        <source>No warnings or errors recorded</source>
        <translation>Aucun avertissement ni erreur</translation>
    </message>
</context>
<context>
    <name>wiring</name>
    <message>
        <source>Telemetry connected</source>
        <translation>Télémétrie connectée</translation>
    </message>
    <message>
        <source>Telemetry disconnected</source>
        <translation>Télémétrie déconnectée</translation>
    </message>
    <message>
        <source>Telemetry error: </source>
        <translation>Erreur de télémétrie : </translation>
    </message>
    <message>
        <source>Voice connected</source>
        <translation>Voix connectée</translation>
    </message>
    <message>
        <source>Voice disconnected</source>
        <translation>Voix déconnectée</translation>
    </message>
    <message>
        <source>Voice error: </source>
        <translation>Erreur de voix : </translation>
    </message>
    <message>
        <source>Chat connected</source>
        <translation>Chat connecté</translation>
    </message>
    <message>
        <source>Chat disconnected</source>
        <translation>Chat déconnecté</translation>
    </message>
    <message>
        <source>Chat login failed: </source>
        <translation>Échec de la connexion au chat : </translation>
    </message>
    <message>
        <source>Older chat lines were removed: the chat keeps the newest %1</source>
        <translation>Les anciennes lignes du chat ont été supprimées : le chat garde les %1 plus récentes</translation>
    </message>
    <message>
        <source>Voice connected without a microphone or sound output</source>
        <translation>Voix connectée sans microphone ni sortie audio</translation>
    </message>
    <message>
        <source>Voice connected without a microphone</source>
        <translation>Voix connectée sans microphone</translation>
    </message>
    <message>
        <source>Voice connected without sound output</source>
        <translation>Voix connectée sans sortie audio</translation>
    </message>
    <message>
        <source>A chat line from %1 was too long and was not shown</source>
        <translation>Une ligne du chat de %1 était trop longue et n&apos;a pas été affichée</translation>
    </message>
</context>
</TS>
