<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>EkBtPeerTable</name>
    <message>
        <source>Queued</source>
        <translation>Jonossa</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Jakaa</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Yhdistetään...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Ladataan...</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Vertainen haluaa tiedostosi</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Haluat vertaisen tiedoston</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Protokollan kättely</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Lähtevä yhteys</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Vertainen lähetystilassa</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>Odottaa</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Salattu]</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Seurantapalvelin</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>DHT-verkko</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Vertaisvaihto</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Lähiverkko</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Välimuisti</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>BT-asiakas</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Verkkolähde</translation>
    </message>
</context>
<context>
    <name>EkBtTaskPane</name>
    <message>
        <source>Unlimited</source>
        <translation>Rajoittamaton</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>Yhteensä %1 tiedostoa - %2 sivua</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Superjakoa suositellaan vain ensimmäiselle jakajalle. Jatketaanko?</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Jonossa</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Tarkistetaan</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Haetaan</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Ladataan</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Jakaa</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Tauolla</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Pysäytetty</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Estetäänkö tämä vertainen?</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Keskitaso</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Korkea</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Korkeampi</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Korkein</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ohitettu</translation>
    </message>
</context>
<context>
    <name>EkBtTorrent</name>
    <message>
        <source>The torrent file of this task is missing: %1</source>
        <translation>Tehtävän torrent-tiedosto puuttuu: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task cannot be read: %1</source>
        <translation>Tehtävän torrent-tiedostoa ei voi lukea: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task is damaged (%1): %2</source>
        <translation>Tehtävän torrent-tiedosto on vioittunut (%1): %2</translation>
    </message>
    <message>
        <source>The torrent file of this task holds no files: %1</source>
        <translation>Tehtävän torrent-tiedostossa ei ole tiedostoja: %1</translation>
    </message>
    <message>
        <source>A file of this torrent would be saved outside its folder: %1</source>
        <translation>Torrentin tiedosto tallentuisi kansionsa ulkopuolelle: %1</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Virheellinen magnet-linkki</translation>
    </message>
    <message>
        <source>This magnet link names a file by its SHA-1 hash (urn:sha1), not a torrent: it cannot be downloaded with BitTorrent.</source>
        <translation>Tämä magnet-linkki nimeää tiedoston SHA-1-tiivisteellä (urn:sha1), ei torrentia: sitä ei voi ladata BitTorrentilla.</translation>
    </message>
    <message>
        <source>The magnet link has no BitTorrent info hash (xt=urn:btih:...).</source>
        <translation>Magnet-linkissä ei ole BitTorrent-tiivistettä (xt=urn:btih:...).</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Virheellinen tiiviste</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Tämä on suoritettava tiedosto.
Tarkista se virusten varalta ennen avaamista.</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Avaa kansio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>EkConfigDialog</name>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Verkko</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Välityspalvelin</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Turvallisuus</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Sisältö</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Virustarkistus</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Levyvälimuisti</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Yleiset asetukset</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Perusasetukset</translation>
    </message>
    <message>
        <source>Start Dorvu automatically on system startup</source>
        <translation>Käynnistä Dorvu järjestelmän käynnistyessä</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Pienennä ilmoitusalueelle suljettaessa</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Ilmoita tehtävän valmistuessa</translation>
    </message>
    <message>
        <source>Check update automatically each time on Dorvu startup</source>
        <translation>Tarkista päivitykset aina Dorvun käynnistyessä</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Nopeuspaneelin näyttöraja:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>kt/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Näytä kelluva ikkuna</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Latausasetukset</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Tallenna kansioon:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Seuraa leikepöydän URL-osoitteita</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Seurattavat tiedostotyypit:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>HTTP/FTP-tehtävän osia enintään</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Mukautettu</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Uusintayritysten enimmäismäärä:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Verkkoasetukset</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Kuunteluporttien alue ja uudelleenohjaus</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Kuunteluportti -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Alkaen:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Asti:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Satunnaiset portit</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Käytä UPnP-porttiohjausta</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Käytä NAT-PMP-porttiohjausta</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Yhteydet ja kaistanleveys</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Yhteyksiä enintään:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Puoliavointen TCP-yhteyksien raja</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Kaistanrajoitus</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Lähetys:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Lataus:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Jakaminen</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Jakosuhde (lähetys/lataus):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Jakoaika enintään:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuuttia</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Lähteiden etsintä</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>DHT-verkot</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (paikallinen haku)</translation>
    </message>
    <message>
        <source>Dorvu Network</source>
        <translation>Dorvu-verkko</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Välityspalvelimen asetukset</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Avoimet välityspalvelimet</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Palvelin:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Portti:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tyyppi:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Load system proxy settings</source>
        <translation>Lataa järjestelmän asetukset</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Välityspalvelin - haku</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Suora yhteys</translation>
    </message>
    <message>
        <source>Socks5</source>
        <translation>Socks5</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Käyttäjätunnus:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Salasana:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Lataa luettelosta</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Välityspalvelin - HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Välityspalvelin - P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Turvallisuusasetukset</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Salaa saapuva ja lähtevä liikenne</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Estä seuraavat IP-osoitealueet</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Alkaen</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Asti</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Sisältölukitus</translation>
    </message>
    <message>
        <source>color: rgb(0, 170, 0);</source>
        <translation>color: rgb(0, 170, 0);</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Sisältölukitus suodattaa annetut hakusanat ja lukitsee sisältöä lapsilukon alle.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Avaa lukitus salasanalla</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Avaa lukitus</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Lukitse antamalla salasana kahdesti</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Hakusanat:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lukitse</translation>
    </message>
    <message>
        <source>Unlocked time:</source>
        <translation>Lukitus avattu:</translation>
    </message>
    <message>
        <source>14:32:14 11-07-2009</source>
        <translation>14:32:14 11-07-2009</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Virustarkistuksen asetukset</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Tarkista ladatut tiedostot tällä ohjelmalla</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Ohjelman polku:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Selaa...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Ohjelman parametrit:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Levyvälimuistin asetukset</translation>
    </message>
    <message>
        <source>Auto-managed by Dorvu</source>
        <translation>Dorvu hallitsee</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Mukautetut asetukset</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Välimuistin koko:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mt</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Välimuistin aikaraja:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekuntia</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Palauta kaikki</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Palautetaanko kaikki asetukset? Vahvista valitsemalla OK.</translation>
    </message>
    <message>
        <source>Please enter two IPv4 addresses, the first not above the second.</source>
        <translation>Anna kaksi IPv4-osoitetta, ensimmäinen enintään toisen suuruinen.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Asetuksia ei voitu tallentaa kohteeseen %1.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Sisältö lukittu. Muokattu viimeksi:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Sisältöä EI lukittu. Muokattu viimeksi:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Anna salasana kahdesti.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>Salasanat eivät täsmää.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Anna vähintään 6 kirjaimen tai numeron salasana.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Salasanat eivät täsmää.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be written.</source>
        <translation>Käynnistysmerkintää %1 ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be removed.</source>
        <translation>Käynnistysmerkintää %1 ei voitu poistaa.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Valitse tallennuskansio</translation>
    </message>
    <message>
        <source>The proxy password of &quot;%1&quot; could not be protected and was not saved.</source>
        <translation>Välityspalvelimen &quot;%1&quot; salasanaa ei voitu suojata, eikä sitä tallennettu.</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Valitse virustorjuntaohjelma</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
</context>
<context>
    <name>EkCreateTorrentPage</name>
    <message>
        <source>Add File:</source>
        <translation>Tiedosto:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Koko yhteensä:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>32 KB</source>
        <translation>32 KB</translation>
    </message>
    <message>
        <source>64 KB</source>
        <translation>64 KB</translation>
    </message>
    <message>
        <source>128 KB</source>
        <translation>128 KB</translation>
    </message>
    <message>
        <source>256 KB</source>
        <translation>256 KB</translation>
    </message>
    <message>
        <source>512 KB</source>
        <translation>512 KB</translation>
    </message>
    <message>
        <source>1024 KB</source>
        <translation>1024 KB</translation>
    </message>
    <message>
        <source>2048 KB</source>
        <translation>2048 KB</translation>
    </message>
    <message>
        <source>4096 KB</source>
        <translation>4096 KB</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Torrentin polku:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Seurantapalvelimet:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Käytä oletuspalvelimia</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Julkaisija:</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>Julkaisijan URL:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentti:</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Lisää DHT-solmuja</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Lisää verkkolähteitä</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Luo</translation>
    </message>
    <message>
        <source>For more downloads, visit %1</source>
        <translation>Lisää latauksia: %1</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Kansio:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Lisää tiedosto torrentiin</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Lisää kansio torrentiin</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Perusasetukset</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Lisää tiedosto torrentiin</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Selaa</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Osien määrä:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Osan koko:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Lisäasetukset</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Yksityinen torrent</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Käytä superjakoa</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Edellinen</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Seuraava &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>EkDvuBt</name>
    <message>
        <source>The BitTorrent session is not running.</source>
        <translation>BitTorrent-istunto ei ole käynnissä.</translation>
    </message>
    <message>
        <source>The save folder of this task is not valid: %1</source>
        <translation>Tehtävän tallennuskansio ei kelpaa: %1</translation>
    </message>
    <message>
        <source>Unknown BitTorrent source %1</source>
        <translation>Tuntematon BitTorrent-lähde %1</translation>
    </message>
    <message>
        <source>The save folder cannot be created: %1</source>
        <translation>Tallennuskansiota ei voi luoda: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be added: %1</source>
        <translation>Torrentia ei voi lisätä: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be set up: %1</source>
        <translation>Torrentia ei voi valmistella: %1</translation>
    </message>
    <message>
        <source>The torrent has no metadata.</source>
        <translation>Torrentilla ei ole metatietoja.</translation>
    </message>
    <message>
        <source>Find more downloads at %1</source>
        <translation>Lisää latauksia: %1</translation>
    </message>
</context>
<context>
    <name>EkDvuHttpFtpDownloader</name>
    <message>
        <source>Not a valid FTP address.</source>
        <translation>Virheellinen FTP-osoite.</translation>
    </message>
    <message>
        <source>The transfer could not be set up.</source>
        <translation>Siirtoa ei voitu valmistella.</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>Palvelin vastasi: %1 %2</translation>
    </message>
    <message>
        <source>Not a valid HTTP address: %1</source>
        <translation>Virheellinen HTTP-osoite: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Palvelin vastasi tilakoodilla %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Kohteeseen %1 ei voi kirjoittaa: %2</translation>
    </message>
    <message>
        <source>The server ended the transfer early.</source>
        <translation>Palvelin lopetti siirron ennenaikaisesti.</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>tiedosto ei ole auki</translation>
    </message>
</context>
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Hae...</translation>
    </message>
</context>
<context>
    <name>EkInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>EkNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Uusi tehtävä</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Torrentin tiedostot</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Torrentin nimi:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Julkaisija:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Luontiohjelma:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Luotu:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Alkuperäinen nimi</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Tallennettu nimi</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Tallennuspolku:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Selaa</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Perustiedot</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Osien määrä:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Osan koko:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Tiiviste:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Magnet-linkki</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentti</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Lisätietoja</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Seurantapalvelimet</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Palvelimen kirjautuminen</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Käyttäjätunnus:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Salasana:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>DHT-solmut</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Verkkolähteet</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Aloita lataus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Viittaaja:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Tallennuspolku:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Nimeä uudelleen:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Kuvaus:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Todennus</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>Peilipalvelimet</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Välityspalvelimen asetukset</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tyyppi:</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Ei välityspalvelinta</translation>
    </message>
    <message>
        <source>Socks5</source>
        <translation>Socks5</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Palvelin:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Portti:</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Valitse tallennuskansio</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Uusi BT-tehtävä</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 koko - %3 vapaana</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Tiedosto on liian suuri. Onko se kelvollinen torrent?</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Tiedosto on tyhjä. Onko se kelvollinen torrent?</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Ei kelvollinen torrent-tiedosto. Valitse toinen.</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Virhe torrentin latauksessa: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>BT-tehtävän ominaisuudet</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Uusi HTTP/FTP-tehtävä</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Valittua polkua ei ole. Valitse toinen.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Torrentin lataus epäonnistui. Kokeile toista.</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>Virheellinen URL. Tarkista osoite.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Samanniminen tiedosto on jo olemassa. Valitse toinen polku tai nimi.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Yksi tai useampi peili-URL on virheellinen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>HTTP/FTP-tehtävän ominaisuudet</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Avoimet välityspalvelimet</translation>
    </message>
</context>
<context>
    <name>EkOpenLinkGui</name>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Tallennuspolku:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Virheellinen magnet-linkki tai tiiviste</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Virheellinen magnet-linkki</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Virheellinen tiiviste</translation>
    </message>
    <message>
        <source>The save folder cannot be created.</source>
        <translation>Tallennuskansiota ei voi luoda.</translation>
    </message>
    <message>
        <source>Download Torrent from URL</source>
        <translation>Lataa torrent URL-osoitteesta</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Anna torrent-tiedoston URL:</translation>
    </message>
    <message>
        <source>Download Files from Meta Data</source>
        <translation>Lataa metatiedoista</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Anna magnet-linkki tai tiiviste:</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Odota</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Ladataan...</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Virheellinen URL</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Tiedoston avaaminen epäonnistui</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Request failed.</source>
        <translation>Torrentin lataus epäonnistui. Pyyntö epäonnistui.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Valitse tallennuskansio</translation>
    </message>
</context>
<context>
    <name>EkPolicingThread</name>
    <message>
        <source>No running task</source>
        <translation>Ei käynnissä olevia tehtäviä</translation>
    </message>
    <message>
        <source>Total downloads - </source>
        <translation>Lataukset yhteensä - </translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Latausnopeus: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Lähetysnopeus: </translation>
    </message>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Keskeneräiset tehtävät: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Aikaa jäljellä: </translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Ei päivitystä</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Päivitys saatavilla.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Päivitys peruttu</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Päivitys epäonnistui - ei yhteyttä palvelimeen.</translation>
    </message>
</context>
<context>
    <name>EkQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Tiedoston avaaminen epäonnistui</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Pyyntö epäonnistui</translation>
    </message>
</context>
<context>
    <name>EkScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Ajasta tehtävä</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Sammuta tietokone latauksen jälkeen</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Ajasta tehtävä</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>tuntia</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuuttia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Sammuta tietokone</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Kirjaudu ulos</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Aloita kaikki lataukset</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Keskeytä kaikki lataukset</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Pysäytä kaikki lataukset</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>Tehtävä alkaa ajan kuluttua.
Kellonaika nyt: </translation>
    </message>
</context>
<context>
    <name>EkTaskFiles</name>
    <message>
        <source>%1
This is a program or a launcher: opening it runs it. Please scan it before opening. Open it now?</source>
        <translation>%1
Tämä on ohjelma tai käynnistin: avaaminen suorittaa sen. Tarkista se ensin. Avataanko nyt?</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Tehtävä on vioittunut. Torrentia ei voi viedä.</translation>
    </message>
    <message>
        <source>The torrent could not be saved to %1: %2</source>
        <translation>Torrentia ei voitu tallentaa kohteeseen %1: %2</translation>
    </message>
</context>
<context>
    <name>EkTaskRecords</name>
    <message>
        <source>The torrent file cannot be copied into the program&apos;s data folder.</source>
        <translation>Torrent-tiedostoa ei voi kopioida ohjelman datakansioon.</translation>
    </message>
    <message>
        <source>The task cannot be stored.</source>
        <translation>Tehtävää ei voi tallentaa.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Tämä EI ole kelvollinen torrent-tiedosto. Valitse toinen.</translation>
    </message>
    <message>
        <source>The save path of this task lies outside the chosen folder.</source>
        <translation>Tehtävän tallennuspolku on valitun kansion ulkopuolella.</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Hae...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Ei hakuhistoriaa</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Tyhjennä hakuhistoria</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Uusi torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Torrentin luonnin tulos</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Torrentin polku:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Avaa kansio</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Tiiviste:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Magnet-linkki:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Aloita jakaminen automaattisesti</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>A torrent is being made already. Start the next one when it is done.</source>
        <translation>Torrentia luodaan jo. Aloita seuraava sen jälkeen.</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenerator</name>
    <message>
        <source>The file or folder to make the torrent from does not exist: %1</source>
        <translation>Torrentin lähdetiedostoa tai -kansiota ei ole: %1</translation>
    </message>
    <message>
        <source>No path was given for the torrent file.</source>
        <translation>Torrent-tiedoston polkua ei annettu.</translation>
    </message>
    <message>
        <source>The piece length %1 is not valid.</source>
        <translation>Osan koko %1 ei kelpaa.</translation>
    </message>
    <message>
        <source>There are no files to put into the torrent in %1.</source>
        <translation>Kohteessa %1 ei ole tiedostoja torrentiin.</translation>
    </message>
    <message>
        <source>The files in %1 are all empty.</source>
        <translation>Kohteen %1 tiedostot ovat kaikki tyhjiä.</translation>
    </message>
    <message>
        <source>Cannot read the files of %1: %2</source>
        <translation>Kohteen %1 tiedostoja ei voi lukea: %2</translation>
    </message>
    <message>
        <source>Cannot write the torrent file %1: %2</source>
        <translation>Torrent-tiedostoa %1 ei voi kirjoittaa: %2</translation>
    </message>
    <message>
        <source>The torrent cannot be made: %1</source>
        <translation>Torrentia ei voi luoda: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be made.</source>
        <translation>Torrentia ei voi luoda.</translation>
    </message>
    <message>
        <source>Cannot read the torrent file %1.</source>
        <translation>Torrent-tiedostoa %1 ei voi lukea.</translation>
    </message>
    <message>
        <source>The torrent file %1 cannot be read: %2</source>
        <translation>Torrent-tiedostoa %1 ei voi lukea: %2</translation>
    </message>
</context>
<context>
    <name>EkWebFrameTalker</name>
    <message>
        <source>Search</source>
        <translation>Haku</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P-tiedostot</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Verkkovideot</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Koti</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Lisää hakuja</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Edellinen sivu</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Seuraava sivu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Luokka</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alkuun</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musiikki</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Jaa tiedosto</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Tallenna video</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Muunna video</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Jaa video</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Tallenna ääni</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Muunna ääni</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Foorumi</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Yhteystiedot</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Nopeus</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Jakajat</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Käyttäjät</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Tallenna MP4:nä</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Tallenna MP3:na</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Anna verkkovideon URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lataus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Toista video</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Lataa video</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Toista musiikkia</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Lataa musiikkia</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Anna verkkovideon URL (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Anna kelvollinen verkkovideon URL</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Vahvista, että olet yli 18-vuotias</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Haku lukittu</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Näytä lisää</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Vaatii kirjautumisen. Katso lisätiedot kohdasta &apos;Näytä lisää&apos;.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Ei sopivia tuloksia? Napsauta tästä lisähakuja varten.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Palvelimeen ei saatu yhteyttä. Yritä myöhemmin uudelleen.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ääni</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Pelit</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Ohjelmat</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Kirjat</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Kuvat</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Palvelimeen ei saada yhteyttä</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Kirjoita kommentti</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Verkkosivusto</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Arvio</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentti</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Ladataan</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Pyyntö aikakatkaistiin</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Kommentoi latauksen jälkeen</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Pyyntö epäonnistui</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Käyttäjien kommentit ja arviot</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Ei kommentteja</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Olet jo kommentoinut</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Elokuvat</translation>
    </message>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Valittu sisältö on lukittu lapsilukolla.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Lapsilukko suodattaa hakusanasi.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Päivitä uudempaan versioon saadaksesi parempia tuloksia.</translation>
    </message>
    <message>
        <source>The video page could not be read in time. Please try again later.</source>
        <translation>Videosivua ei voitu lukea ajoissa. Yritä myöhemmin uudelleen.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Tehtävän nimi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Edistyminen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lataus</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Lähetys</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Lähteet</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Jono</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Jäljellä</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Kulunut</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Luotu</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Ladattu:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Saatavuus:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Jaetut kopiot:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Käytä superjakoa</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Latausraja:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Rajoittamaton</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Lähetysraja:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Jakosuhde:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Tallennuspolku:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Sivu:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Tallennettu nimi</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Edistyminen</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioriteetti</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Esikatselu</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Vertaiset</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>Vertaisen IP-osoite</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Vertaisen tila</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Vertaisen tyyppi</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Vertaisen asiakas</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Vertaisen lähde</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Vertaisen edistyminen</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Latausnopeus</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Lähetysnopeus</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Ladattu</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Lähetetty</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Latausraja</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Lähetysraja</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Kommentit</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Tilastot</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Nykyinen tehtävä</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Tila:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Latausnopeus:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Yhteydet:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Aktiivinen aika:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Varapalvelimet:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Koko yhteensä:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Lähetysnopeus:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Lähetetty:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Jakajat:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Jakoaika:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Seuraava ilmoitus:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Latauksen koko:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Vioittunut:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Hukattu:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Vertaiset:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Yksityinen torrent:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Nykyinen palvelin:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Yleiset tilastot</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Kuunteluportti:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Välimuistin koko:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Aktiiviset DHT-solmut:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Lukuvälimuistin osumat:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Yhteyksien määrä:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Kirjoitusvälimuistin osumat:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Tiedostonimi:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Esikatselu:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>Tiedoston SHA-1-tiiviste:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>URL-palvelimen sijainti:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>Lähde-URL:t</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Ladataan...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Kaikki tehtävät</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Ladataan</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Jakaminen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Haku</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Suositut lataukset</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Suosikit</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Oma kirjasto</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Muokattu</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Tehtävät</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT-lataus</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Asetukset</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Kaistatila</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Kielet</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>Ap&amp;uohjelmat</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Päätyökalurivi</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Hakupalkki</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Nopeuspaneeli</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tehtävät</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Apuohjelmat</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Tietoja Dorvusta</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Yhteystiedot</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Shift+G</source>
        <translation>Shift+G</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Shift+E</source>
        <translation>Shift+E</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Shift+S</source>
        <translation>Shift+S</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Shift+F</source>
        <translation>Shift+F</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Shift+P</source>
        <translation>Shift+P</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Shift+J</source>
        <translation>Shift+J</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Shift+K</source>
        <translation>Shift+K</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Aloita</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Aloita tehtävä</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Pysäytä tehtävä</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation>Poista vain tehtävä</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Poista tehtävä</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Koti</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>HTTP/FTP-lataus</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Luo uusi torrent</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Luo torrent</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Muunna ääni/video</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Tallenna ääni/video</translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation>Toista MP4/FLV-video</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Avaa torrent-tiedosto</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Avaa torrentin URL</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Avaa magnet-linkki</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Latauskansio</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Ylös jonossa</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Alas jonossa</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Hae BT-lähteitä</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Hae verkkovideoita</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Tarkista tiedoston eheys</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Ominaisuudet</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Avaa tiedosto</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Avaa kansio</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Nosta prioriteettia</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Laske prioriteettia</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Hae sijainti</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Estä vertainen</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP-suodatin</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Tarkista tiedostot uudelleen</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Ilmoita uudelleen</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Siirrä alkuun</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Siirrä loppuun</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Poista tehtävä ja tiedostot</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Lataa verkkokuvat</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Näytä kelluva ikkuna</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Käynnistä järjestelmän mukana</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Seuraa leikepöytää</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Kerro ystävälle</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Linkitä meihin</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Usein kysytyt</translation>
    </message>
    <message>
        <source>Show Dorvu</source>
        <translation>Näytä Dorvu</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Aloita kaikki tehtävät</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Keskeytä kaikki tehtävät</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Pysäytä kaikki tehtävät</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Pieni kaista</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Keskitason kaista</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Suuri kaista</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automaattinen tila</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Ajasta tehtävä</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Show/Hide Dorvu</source>
        <translation>Näytä/piilota Dorvu</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Viimeisimmät asiakirjat</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Omat tiedostot</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Työpöytä</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Kotikansio</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Ilmoita tehtävän valmistuessa</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Vie torrent</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>Ilmoita virheistä</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Hakusivu</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Poista kaikkien IP-osoitteiden esto</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Esikatsele mediatiedosto</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Shift+R</source>
        <translation>Shift+R</translation>
    </message>
    <message>
        <source>العربية</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Shift+A</source>
        <translation>Shift+A</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>Lisää hakuja...</translation>
    </message>
    <message>
        <source>Add Tracker</source>
        <translation>Lisää seurantapalvelin</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Palauta kaikki</translation>
    </message>
    <message>
        <source>Video Download</source>
        <translation>Videolataus</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Convert to MP4</source>
        <translation>Muunna MP4:ksi</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>Muunna MP3:ksi</translation>
    </message>
    <message>
        <source>Convert to iPhone/iPod Video</source>
        <translation>Muunna iPhone/iPod-videoksi</translation>
    </message>
    <message>
        <source>Abort Conversion</source>
        <translation>Keskeytä muunnos</translation>
    </message>
    <message>
        <source>Remove Nonexistent Tasks</source>
        <translation>Poista puuttuvat tehtävät</translation>
    </message>
    <message>
        <source>Search Music</source>
        <translation>Hae musiikkia</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Avaa kansio</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Lisää...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Lisää luokka</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Shift+D</source>
        <translation>Shift+D</translation>
    </message>
    <message>
        <source>italiano</source>
        <translation>italiano</translation>
    </message>
    <message>
        <source>Shift+I</source>
        <translation>Shift+I</translation>
    </message>
    <message>
        <source>danske</source>
        <translation>danske</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>suomalainen</source>
        <translation>suomalainen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>norske</source>
        <translation>norske</translation>
    </message>
    <message>
        <source>Shift+N</source>
        <translation>Shift+N</translation>
    </message>
    <message>
        <source>svenska</source>
        <translation>svenska</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>ελληνικά</source>
        <translation>ελληνικά</translation>
    </message>
    <message>
        <source>Ctrl+Shift+G</source>
        <translation>Ctrl+Shift+G</translation>
    </message>
    <message>
        <source>polski</source>
        <translation>polski</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Türk</source>
        <translation>Türk</translation>
    </message>
    <message>
        <source>Shift+T</source>
        <translation>Shift+T</translation>
    </message>
    <message>
        <source>ไทย</source>
        <translation>ไทย</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Український</source>
        <translation>Український</translation>
    </message>
    <message>
        <source>Shift+U</source>
        <translation>Shift+U</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Lähteet</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Lataa verkkokuvat</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Lataa video</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Uusi tehtävä</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Poista tehtävä</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Kansiot</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Salaustila</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Peru ajastettu tehtävä</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Tehtävä ajastettu</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Sammuta tietokone latauksen jälkeen</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Sammuta tietokone</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Kirjaudu ulos</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Aloita kaikki tehtävät</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Keskeytä kaikki tehtävät</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Pysäytä kaikki tehtävät</translation>
    </message>
    <message>
        <source>Pravel NOT found on your machine. Do you want to download and install it?</source>
        <translation>Pravelia EI löytynyt koneelta. Ladataanko ja asennetaanko se?</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Palauta kaikki asetukset</translation>
    </message>
    <message>
        <source>Are you sure to reset all Dorvu settings?
Press [Yes] to continue or [No] to cancel.</source>
        <translation>Palautetaanko kaikki Dorvun asetukset?
Valitse [Kyllä] jatkaaksesi tai [Ei] peruaksesi.</translation>
    </message>
    <message>
        <source>Convert Audio/Video (Express)</source>
        <translation>Muunna ääni/video (pika)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Lisäasetukset...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Tehtävä on vioittunut. Torrentia ei voi viedä.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Add Tracker URL</source>
        <translation>Lisää palvelimen URL</translation>
    </message>
    <message>
        <source>Tracker URL</source>
        <translation>Palvelimen URL</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Avaa torrent-tiedosto</translation>
    </message>
    <message>
        <source>Hide Dorvu</source>
        <translation>Piilota Dorvu</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Päivitysilmoitus</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Epäonnistui</translation>
    </message>
    <message>
        <source>The file to convert is missing.</source>
        <translation>Muunnettava tiedosto puuttuu.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Kansioon ei voi kirjoittaa.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Muunnos epäonnistui</translation>
    </message>
    <message>
        <source>The encoder could not be started.</source>
        <translation>Kooderia ei voitu käynnistää.</translation>
    </message>
    <message>
        <source>The encoder was ended before it finished.</source>
        <translation>Kooderi lopetettiin ennen valmistumista.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>Kooderi päättyi koodilla %1.</translation>
    </message>
    <message>
        <source>The encoder wrote nothing.</source>
        <translation>Kooderi ei kirjoittanut mitään.</translation>
    </message>
    <message>
        <source>The converted file could not be named.</source>
        <translation>Muunnettua tiedostoa ei voitu nimetä.</translation>
    </message>
    <message>
        <source>Conversion aborted</source>
        <translation>Muunnos keskeytetty</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ääni</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Ohjelmat</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arkistot</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Asiakirjat</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Kuvat</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Pelit</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Verkko</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Uusi luokka</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Lisää sivusto kirjanmerkkeihin</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>Sivuston URL</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Virheellinen URL. Kokeile toista.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Sivuston nimi</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Lisää tiedostoja kirjastoon</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Poistetaanko tämä luokka?</translation>
    </message>
    <message>
        <source>The folder of this task cannot be found. Connect the disk that holds it, then start the task again.</source>
        <translation>Tehtävän kansiota ei löydy. Liitä levy ja aloita tehtävä uudelleen.</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Poistetaanko sekä tehtävä että tiedostot? Vahvista valitsemalla OK.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Samalla polulla on jo tehtävä. Tätä tehtävää ei voi lisätä.</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Sama torrent on jo olemassa. Valitse toinen.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Virheellinen torrent-linkki. Kokeile toista.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Virheellinen magnet-linkki. Kokeile toista.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Virheellinen tiiviste. Kokeile toista.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Tämä EI ole kelvollinen torrent-tiedosto. Valitse toinen.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Ladataan</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Tauolla</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Pysäytetty</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Jakaa</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Tarkistetaan</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Muunnetaan</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Ei ole olemassa</translation>
    </message>
    <message>
        <source>No virus-scan program is set.</source>
        <translation>Virustarkistusohjelmaa ei ole asetettu.</translation>
    </message>
    <message>
        <source>The virus-scan program %1 could not be started.</source>
        <translation>Virustarkistusohjelmaa %1 ei voitu käynnistää.</translation>
    </message>
    <message>
        <source>Failure Reason:</source>
        <translation>Virheen syy:</translation>
    </message>
    <message>
        <source>These files are still being seeded and were not converted:
%1

A torrent&apos;s file can be converted once seeding has ended; seeding ends at the share ratio or seeding time set in the settings.</source>
        <translation>Näitä tiedostoja jaetaan yhä, eikä niitä muunnettu:
%1

Torrentin tiedoston voi muuntaa, kun jakaminen on päättynyt; jakaminen päättyy asetuksissa määritettyyn jakosuhteeseen tai jakoaikaan.</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>&lt;h3&gt;Dorvu %1&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Dorvu %1&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Dorvu is a multifunctional program to download and share files over HTTP, FTP and BitTorrent.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dorvu on monipuolinen ohjelma tiedostojen lataamiseen ja jakamiseen HTTP:n, FTP:n ja BitTorrentin kautta.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Tulosta asiakirja</translation>
    </message>
</context>
</TS>
