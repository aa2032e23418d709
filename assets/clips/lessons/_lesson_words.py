"""What the lessons say. A hint is a heading and up to two lines; a tag names one thing on screen."""

LANGUAGES = ("en", "it", "fr", "es", "de", "cs")


def in_order(*texts):
    return dict(zip(LANGUAGES, texts, strict=True))


YOUR_SHIP = in_order("YOUR SHIP", "LA TUA NAVE", "VOTRE VAISSEAU", "TU NAVE", "DEIN SCHIFF", "TVOJE LOĎ")
HOME = in_order("HOME", "CASA", "DESTINATION", "CASA", "ZUHAUSE", "DOMOV")
FUEL = in_order("FUEL", "CARBURANTE", "CARBURANT", "COMBUSTIBLE", "TREIBSTOFF", "PALIVO")
OXYGEN = in_order("OXYGEN", "OSSIGENO", "OXYGÈNE", "OXÍGENO", "SAUERSTOFF", "KYSLÍK")
SPEED = in_order("SPEED", "VELOCITÀ", "VITESSE", "VELOCIDAD", "TEMPO", "RYCHLOST")

HOLD_TO_FLY = in_order(
    ("HOLD TO FLY", "Press the planet and keep holding.\nYour ship flies to whatever you hold."),
    ("TIENI PREMUTO PER VOLARE", "Premi sul pianeta e non lasciare.\nLa nave vola verso ciò che tieni premuto."),
    ("MAINTENEZ POUR VOLER", "Appuyez sur la planète sans relâcher.\nLe vaisseau file vers l'astre que vous touchez."),
    ("MANTÉN PULSADO PARA VOLAR", "Pulsa el planeta y no lo sueltes.\nLa nave vuela hacia lo que mantengas pulsado."),
    ("ZUM FLIEGEN HALTEN", "Halte den Planeten gedrückt.\nDein Schiff fliegt dorthin, wo du drückst."),
    ("PODRŽ A LEŤ", "Stiskni planetu a nepouštěj ji.\nLoď letí k tomu, co právě držíš."),
)

HOP_TO_THE_ASTEROID = in_order(
    ("HOP TO THE ASTEROID", "Hold it until your ship is inside its ring,\nthen let go: orbiting burns no fuel."),
    ("SALTA SULL'ASTEROIDE", "Tienilo premuto finché entri nel suo anello,\npoi lascia: in orbita non consumi carburante."),
    ("REJOIGNEZ L'ASTÉROÏDE", "Maintenez-le jusqu'à entrer dans son anneau,\npuis relâchez : l'orbite ne consomme rien."),
    ("SALTA AL ASTEROIDE", "Mantenlo pulsado hasta entrar en su anillo\ny suelta: orbitar no gasta combustible."),
    ("SPRING ZUM ASTEROIDEN", "Halte ihn gedrückt, bis du in seinem Ring bist.\nLass dann los: Kreisen kostet keinen Treibstoff."),
    ("SKOČ K ASTEROIDU", "Drž ho, dokud loď nevletí do jeho kruhu.\nPak pusť: obíhání nestojí žádné palivo."),
)

HOP_HOME = in_order(
    ("NOW HOP HOME", "Hold the planet. Your ship leaves\nits orbit at just the right moment."),
    ("ORA SALTA A CASA", "Tieni premuto il pianeta. La nave\nlascerà l'orbita al momento giusto."),
    ("CAP SUR LA PLANÈTE", "Maintenez la planète. Le vaisseau\nquittera son orbite au bon moment."),
    ("AHORA SALTA A CASA", "Mantén pulsado el planeta. La nave\nsaldrá de su órbita en el momento justo."),
    ("JETZT AB NACH HAUSE", "Halte den Planeten gedrückt. Dein Schiff\nverlässt die Umlaufbahn im richtigen Moment."),
    ("A TEĎ HURÁ DOMŮ", "Podrž planetu. Loď sama opustí\noběžnou dráhu v pravou chvíli."),
)

TAKE_A_RUN_UP = in_order(
    ("TAKE A RUN-UP", "Home is a long way off.\nHold the asteroid to enter its orbit."),
    ("PRENDI LA RINCORSA", "Casa è lontana. Tieni premuto\nl'asteroide per entrare nella sua orbita."),
    ("PRENEZ DE L'ÉLAN", "La planète est loin. Maintenez\nl'astéroïde pour vous mettre en orbite."),
    ("TOMA IMPULSO", "Tu casa está lejos. Mantén pulsado\nel asteroide para entrar en su órbita."),
    ("NIMM ANLAUF", "Der Heimweg ist weit. Halte den Asteroiden\ngedrückt, um in seine Umlaufbahn zu kommen."),
    ("VEZMI TO S ROZBĚHEM", "Domov je daleko. Podrž asteroid\na dostaň se na jeho oběžnou dráhu."),
)

HOLD_TO_SPEED_UP = in_order(
    ("HOLD TO SPEED UP", "Keep holding the asteroid you orbit\nuntil the bar reaches the green zone."),
    ("TIENI PREMUTO E ACCELERA", "Continua a premere l'asteroide\nfinché la barra arriva alla zona verde."),
    ("MAINTENEZ POUR ACCÉLÉRER", "Continuez d'appuyer sur l'astéroïde\njusqu'à ce que la jauge atteigne le vert."),
    ("MANTÉN PARA ACELERAR", "Sigue pulsando el asteroide que orbitas\nhasta que la barra llegue a la zona verde."),
    ("ZUM BESCHLEUNIGEN HALTEN", "Halte den Asteroiden weiter gedrückt,\nbis der Balken den grünen Bereich erreicht."),
    ("PODRŽ A ZRYCHLI", "Drž dál asteroid, který obíháš,\ndokud ukazatel nedosáhne zeleného pole."),
)

SLING_HOME = in_order(
    ("NOW HOLD THE PLANET", "Your speed will carry you\nall the way home."),
    ("ORA TIENI PREMUTO IL PIANETA", "Lo slancio ti porterà\nfino a casa."),
    ("MAINTENEZ LA PLANÈTE", "Votre élan vous portera\njusqu'à destination."),
    ("AHORA MANTÉN EL PLANETA", "El impulso te llevará\nhasta casa."),
    ("HALTE JETZT DEN PLANETEN", "Dein Schwung trägt dich\nbis nach Hause."),
    ("TEĎ PODRŽ PLANETU", "Nabraná rychlost tě donese\naž domů."),
)
