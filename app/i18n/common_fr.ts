<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation>Téléchargement du rapport de plantage depuis l&apos;appareil</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation>Envoi du rapport de plantage au serveur</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
</context>
<context>
    <name>ChannelManager</name>
    <message>
        <source>Unable to load channels. Please try writing to a device, reading back and then saving.</source>
        <translation>Impossible de charger les canaux. Essayez d&apos;écrire sur un appareil, de relire puis d&apos;enregistrer.</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>il est introuvable</translation>
    </message>
    <message>
        <source>the program&apos;s own copy cannot be read</source>
        <translation>la copie propre au programme est illisible</translation>
    </message>
    <message>
        <source>The channel catalogue could not be used (%1) and was replaced by the program&apos;s own.</source>
        <translation>Le catalogue des canaux n&apos;a pas pu être utilisé (%1) et a été remplacé par celui du programme.</translation>
    </message>
    <message>
        <source>The file is not a channel database: %1.</source>
        <translation>Le fichier n&apos;est pas une base de données de canaux : %1.</translation>
    </message>
    <message>
        <source>Unable to check the channel database: %1.</source>
        <translation>Impossible de vérifier la base de données des canaux : %1.</translation>
    </message>
    <message>
        <source>The file is not a channel preferences database: %1.</source>
        <translation>Le fichier n&apos;est pas une base de données de préférences des canaux : %1.</translation>
    </message>
    <message>
        <source>Unable to check the channel preferences: %1.</source>
        <translation>Impossible de vérifier les préférences des canaux : %1.</translation>
    </message>
    <message>
        <source>Unable to save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>Unable to read the channel preferences from %1.</source>
        <translation>Impossible de lire les préférences des canaux depuis %1.</translation>
    </message>
    <message>
        <source>the preferences cannot be read</source>
        <translation>les préférences sont illisibles</translation>
    </message>
    <message>
        <source>Unable to write the channel preferences to %1: %2</source>
        <translation>Impossible d&apos;écrire les préférences des canaux dans %1 : %2</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>il ne peut pas être ouvert (%1)</translation>
    </message>
    <message>
        <source>its tables cannot be created</source>
        <translation>ses tables ne peuvent pas être créées</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>impossible d&apos;écrire à côté de %1 : %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>ce n&apos;est pas une base de données SQLite</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>il est endommagé (%1)</translation>
    </message>
    <message>
        <source>its channels cannot be read (%1)</source>
        <translation>ses canaux sont illisibles (%1)</translation>
    </message>
    <message>
        <source>table %1 has no column %2</source>
        <translation>la table %1 n&apos;a pas de colonne %2</translation>
    </message>
    <message>
        <source>it holds none of the channel preference tables</source>
        <translation>il ne contient aucune des tables de préférences des canaux</translation>
    </message>
    <message>
        <source>Unknown - %1 %2</source>
        <translation>Inconnu - %1 %2</translation>
    </message>
    <message>
        <source>NO CHANNEL</source>
        <translation>AUCUN CANAL</translation>
    </message>
    <message>
        <source>The channel preferences could not be used (%1) and start afresh.</source>
        <translation>Les préférences des canaux n&apos;ont pas pu être utilisées (%1) et repartent de zéro.</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>Set application locale, e.g. --locale en, --locale en_AU, --locale ja, etc.</source>
        <translation>Langue de l&apos;application, par ex. --locale en, --locale en_AU, --locale ja, etc.</translation>
    </message>
    <message>
        <source>locale</source>
        <translation>langue</translation>
    </message>
    <message>
        <source>Show this help information.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Show application version information.</source>
        <translation>Affiche la version de l&apos;application.</translation>
    </message>
    <message>
        <source>Vardix application suite</source>
        <translation>Suite d&apos;applications Vardix</translation>
    </message>
</context>
<context>
    <name>ConfigurationPresenter</name>
    <message>
        <source>the file is missing or cannot be read</source>
        <translation>le fichier est introuvable ou illisible</translation>
    </message>
    <message>
        <source>the file is damaged or is not a layout file</source>
        <translation>le fichier est endommagé ou n&apos;est pas un fichier de disposition</translation>
    </message>
    <message>
        <source>the file holds another kind of layout</source>
        <translation>le fichier contient un autre type de disposition</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <translation>ce n&apos;est pas un fichier de cet ordinateur</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>there is nothing at %1</source>
        <translation>il n&apos;y a rien à %1</translation>
    </message>
    <message>
        <source>the layout cannot be written out</source>
        <translation>la disposition ne peut pas être écrite</translation>
    </message>
    <message>
        <source>Could not load %1: %2</source>
        <translation>Impossible de charger %1 : %2</translation>
    </message>
</context>
<context>
    <name>ConnectionErrors</name>
    <message>
        <source>Connection refused — check credentials or server address</source>
        <translation>Connexion refusée — vérifiez les identifiants ou l&apos;adresse du serveur</translation>
    </message>
    <message>
        <source>Connection rejected — check credentials or server status</source>
        <translation>Connexion rejetée — vérifiez les identifiants ou l&apos;état du serveur</translation>
    </message>
    <message>
        <source>Host not found: </source>
        <translation>Hôte introuvable : </translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Délai de connexion dépassé</translation>
    </message>
    <message>
        <source>Network unreachable</source>
        <translation>Réseau inaccessible</translation>
    </message>
    <message>
        <source>SSL error — try toggling the SSL setting</source>
        <translation>Erreur SSL — essayez d&apos;activer ou de désactiver le paramètre SSL</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <source>The recording has reached its memory limit of %1 MiB: further channels are shown live but not recorded</source>
        <translation>L&apos;enregistrement a atteint sa limite de mémoire de %1 Mio : les autres canaux sont affichés en direct mais ne sont pas enregistrés</translation>
    </message>
    <message>
        <source>writing failed: %1</source>
        <translation>l&apos;écriture a échoué : %1</translation>
    </message>
    <message>
        <source>the recording holds no samples</source>
        <translation>l&apos;enregistrement ne contient aucun échantillon</translation>
    </message>
    <message>
        <source>the recording has more than %1 channels</source>
        <translation>l&apos;enregistrement a plus de %1 canaux</translation>
    </message>
    <message>
        <source>the recording needs more than the %1 MiB the data logger may hold</source>
        <translation>l&apos;enregistrement nécessite plus que les %1 Mio que l&apos;enregistreur peut conserver</translation>
    </message>
    <message>
        <source>channel %1 holds %2 values for %3 times</source>
        <translation>le canal %1 contient %2 valeurs pour %3 instants</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>le fichier est tronqué</translation>
    </message>
    <message>
        <source>the file is not a recording</source>
        <translation>le fichier n&apos;est pas un enregistrement</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>le fichier est endommagé</translation>
    </message>
    <message>
        <source>the visible window holds no samples</source>
        <translation>la fenêtre visible ne contient aucun échantillon</translation>
    </message>
    <message>
        <source>recording went on and its oldest samples left the ring before they were saved</source>
        <translation>l&apos;enregistrement a continué et ses échantillons les plus anciens ont quitté la mémoire avant d&apos;être sauvegardés</translation>
    </message>
    <message>
        <source>Some times in the loaded recording disagree with the others: those samples are placed by the recording&apos;s usual spacing</source>
        <translation>Certains temps de l&apos;enregistrement chargé ne concordent pas avec les autres : ces échantillons sont placés selon l&apos;espacement habituel de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>The vehicle&apos;s clock disagreed with when its data arrived: those samples are placed by their arrival time</source>
        <translation>L&apos;horloge du véhicule ne concordait pas avec l&apos;arrivée de ses données : ces échantillons sont placés selon leur heure d&apos;arrivée</translation>
    </message>
    <message>
        <source>The loaded recording&apos;s clock stood still longer than its spacing explains: those samples are spread at the recording&apos;s usual spacing</source>
        <translation>L&apos;horloge de l&apos;enregistrement chargé s&apos;est arrêtée plus longtemps que son espacement ne l&apos;explique : ces échantillons sont répartis selon l&apos;espacement habituel de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>The vehicle&apos;s clock stood still while its data went on arriving: those samples are placed by their arrival time</source>
        <translation>L&apos;horloge du véhicule s&apos;est arrêtée alors que ses données continuaient d&apos;arriver : ces échantillons sont placés selon leur heure d&apos;arrivée</translation>
    </message>
</context>
<context>
    <name>DataLoggerPresenter</name>
    <message>
        <source>Recording loaded from %1</source>
        <translation>Enregistrement chargé depuis %1</translation>
    </message>
    <message>
        <source>Could not load the recording %1: %2</source>
        <translation>Impossible de charger l&apos;enregistrement %1 : %2</translation>
    </message>
    <message>
        <source>Recording saved to %1</source>
        <translation>Enregistrement sauvegardé dans %1</translation>
    </message>
    <message>
        <source>Could not save the recording to %1: %2</source>
        <translation>Impossible de sauvegarder l&apos;enregistrement dans %1 : %2</translation>
    </message>
    <message>
        <source>Could not load the recording %1: another recording is still loading</source>
        <translation>Impossible de charger l&apos;enregistrement %1 : un autre enregistrement est encore en cours de chargement</translation>
    </message>
    <message>
        <source>Could not clear the recording: %1</source>
        <translation>Impossible d&apos;effacer l&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>a recording is still being saved</source>
        <translation>un enregistrement est encore en cours de sauvegarde</translation>
    </message>
    <message>
        <source>a recording is still loading</source>
        <translation>un enregistrement est encore en cours de chargement</translation>
    </message>
</context>
<context>
    <name>ExitPresenter</name>
    <message>
        <source>The program did not close because the recording could not be saved</source>
        <translation>Le programme ne s&apos;est pas fermé, car l&apos;enregistrement n&apos;a pas pu être sauvegardé</translation>
    </message>
</context>
<context>
    <name>LocalFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Larger than %1 bytes</source>
        <translation>Plus de %1 octets</translation>
    </message>
    <message>
        <source> The old file was kept as %1, beside the earlier copies; the oldest of them was removed to make room.</source>
        <translation> L&apos;ancien fichier a été conservé sous %1, à côté des copies précédentes ; la plus ancienne a été supprimée pour faire de la place.</translation>
    </message>
    <message>
        <source> The old file was kept as %1.</source>
        <translation> L&apos;ancien fichier a été conservé sous %1.</translation>
    </message>
</context>
<context>
    <name>LogDownloadPresenter</name>
    <message>
        <source>The log arrived incomplete: %1 of %2 bytes.</source>
        <translation>Le journal est arrivé incomplet : %1 octets sur %2.</translation>
    </message>
    <message>
        <source>The log may have arrived incomplete: the device sent it without its length and listed no size to check it against.</source>
        <translation>Le journal est peut-être arrivé incomplet : l&apos;appareil l&apos;a envoyé sans sa longueur et n&apos;a indiqué aucune taille permettant de le vérifier.</translation>
    </message>
</context>
<context>
    <name>MessageFiles</name>
    <message>
        <source>The grids and pages could not be read (%1) and start afresh.</source>
        <translation>Les grilles et les pages n&apos;ont pas pu être lues (%1) et repartent de zéro.</translation>
    </message>
    <message>
        <source> The old file could not be kept: the next change replaces it.</source>
        <translation> L&apos;ancien fichier n&apos;a pas pu être conservé : la prochaine modification le remplacera.</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>le fichier est endommagé</translation>
    </message>
</context>
<context>
    <name>PlotConfig</name>
    <message>
        <source>The plot configuration was not loaded: it lists %1 z series, more than the %2 a plot can hold.</source>
        <translation>La configuration du graphique n&apos;a pas été chargée : elle compte %1 séries Z, plus que les %2 qu&apos;un graphique peut contenir.</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>The release notes are larger than %1 MiB</source>
        <translation>Les notes de version dépassent %1 Mio</translation>
    </message>
    <message>
        <source>The release notes service sent no readable release history</source>
        <translation>Le service des notes de version n&apos;a envoyé aucun historique lisible</translation>
    </message>
</context>
<context>
    <name>SettingsPresenter</name>
    <message>
        <source>Could not export the settings to %1: %2</source>
        <translation>Impossible d&apos;exporter les paramètres vers %1 : %2</translation>
    </message>
    <message>
        <source>Settings exported to %1</source>
        <translation>Paramètres exportés vers %1</translation>
    </message>
    <message>
        <source>Could not import the settings from %1: %2</source>
        <translation>Impossible d&apos;importer les paramètres depuis %1 : %2</translation>
    </message>
    <message>
        <source>Settings imported from %1</source>
        <translation>Paramètres importés depuis %1</translation>
    </message>
    <message>
        <source>; values of the wrong type left as they were: %1</source>
        <translation> ; valeurs de type incorrect laissées telles quelles : %1</translation>
    </message>
    <message>
        <source>it is not JSON (%1)</source>
        <translation>ce n&apos;est pas du JSON (%1)</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>il ne contient aucun objet JSON</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The table %1 has %2 × %3 cells; only the first %4 × %5 are drawn.</source>
        <translation>Le tableau %1 compte %2 × %3 cellules ; seules les %4 × %5 premières sont tracées.</translation>
    </message>
</context>
<context>
    <name>TelemetryClient</name>
    <message>
        <source>Failed to parse telemetry data</source>
        <translation>Impossible d&apos;analyser les données de télémétrie</translation>
    </message>
    <message>
        <source>The server sent a message larger than the program takes (%1), so the connection was closed.</source>
        <translation>Le serveur a envoyé un message plus grand que ce que le programme accepte (%1) ; la connexion a donc été fermée.</translation>
    </message>
</context>
<context>
    <name>TextClient</name>
    <message>
        <source>Connection failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Missing connection parameters</source>
        <translation>Paramètres de connexion manquants</translation>
    </message>
</context>
<context>
    <name>VoiceClient</name>
    <message>
        <source>Missing host, username, or password</source>
        <translation>Hôte, nom d&apos;utilisateur ou mot de passe manquant</translation>
    </message>
    <message>
        <source>Failed to create Opus encoder: %1</source>
        <translation>Impossible de créer l&apos;encodeur Opus : %1</translation>
    </message>
    <message>
        <source>Failed to create Opus decoder: %1</source>
        <translation>Impossible de créer le décodeur Opus : %1</translation>
    </message>
    <message>
        <source>Failed to start audio capture</source>
        <translation>Impossible de démarrer la capture audio</translation>
    </message>
    <message>
        <source>Failed to start audio playback</source>
        <translation>Impossible de démarrer la lecture audio</translation>
    </message>
    <message>
        <source>Connected to voice server</source>
        <translation>Connecté au serveur vocal</translation>
    </message>
    <message>
        <source>Disconnected from voice server</source>
        <translation>Déconnecté du serveur vocal</translation>
    </message>
    <message>
        <source>Audio capture started</source>
        <translation>Capture audio démarrée</translation>
    </message>
    <message>
        <source>Audio playback started</source>
        <translation>Lecture audio démarrée</translation>
    </message>
    <message>
        <source>Microphone unavailable: nothing you say is sent</source>
        <translation>Microphone indisponible : rien de ce que vous dites n&apos;est envoyé</translation>
    </message>
    <message>
        <source>Speaker unavailable: you cannot hear the others</source>
        <translation>Haut-parleur indisponible : vous ne pouvez pas entendre les autres</translation>
    </message>
    <message>
        <source>Microphone and speaker unavailable: you can neither speak nor listen</source>
        <translation>Microphone et haut-parleur indisponibles : vous ne pouvez ni parler ni écouter</translation>
    </message>
</context>
</TS>
