/*
 * Collects the program's interface texts as UiText pairs of UTF-8 literals, German first, and Pick
 * chooses one form when a text is shown and decodes it into a QString. Entries are grouped by the
 * window or job that uses them. Texts containing %1, %2 or %3 are completed by the caller with
 * QString::arg, and a few are arrays indexed by position (the statistics selector entries, the
 * ordinals). KinWords bundles a female, a male and a neutral form of one relationship, and the
 * prefixes and suffixes after it are joined to those words to build longer relationships.
 */
#pragma once

#include <QString>

// Every program text in both languages, in one place. A window picks the form
// for the current language when it shows the text (`Pick`). Texts that exist
// only in German carry the same text twice. Game texts (names) never come
// from here: they are Windows-1252 bytes converted where they are shown.

namespace sippora {

// Both fields point at string literals, so they never dangle; each must be null-terminated UTF-8
// because Pick decodes it as such.
struct UiText {
    const char* German;
    const char* English;
};

// Builds a new QString on every call; placeholders are filled afterwards, e.g.
// Pick(Texts::SystemErrorNumber, false).arg(5) gives "system error no. 5".
inline QString Pick(const UiText& text, bool isGerman) {
    return QString::fromUtf8(isGerman ? text.German : text.English);
}

namespace Texts {

// Start-up and shutdown (German only where noted).
inline constexpr UiText AlreadyRunning{"Anwendung läuft bereits!!!", "Anwendung läuft bereits!!!"};
inline constexpr UiText GameNotFound{"Creatures wurde nicht gefunden!!!",
                                     "Creatures wurde nicht gefunden!!!"};
// The file and error numbers (Nr.1, Nr.2, Nr.4 to Nr.7) appear in both language forms of a text,
// so a message can be matched across languages.
inline constexpr UiText RegisterNotOpened{"Fehler beim Öffnen der Datei Nr.1!!!",
                                          "Fehler beim Öffnen der Datei Nr.1!!!"};
inline constexpr UiText SoundError{"Fehler beim Initialisieren des Sounds!",
                                   "Error on initializing sound!"};
// Used by the dialogs as every window title; identical in both languages, so titles do not change
// with the language switch.
inline constexpr UiText ProgramName{"Sippora", "Sippora"};
inline constexpr UiText InfoCaption{"Info", "Info"};
inline constexpr UiText InfoComment{"Fröhliches 'Nornen'!", "Happy 'Norning'!"};
inline constexpr UiText Ok{"OK", "OK"};
inline constexpr UiText HelpNotFound{"Die Hilfe wurde nicht gefunden!", "The help wasn't found!"};
// The help's table of contents, one page per language.
inline constexpr UiText HelpContents{"de.html#Inh", "en.html#Inh"};

// Main window: captions that the language switch sets, in its order.
inline constexpr UiText InitialCaption{"Norns", "Norns"};
// Held apart from what follows it, so the language switch resets only the translatable rest of a
// caption.
inline constexpr UiText CaptionPrefix{"Sippora/", "Sippora/"};
inline constexpr UiText AllNornDesign{"Alle Norns:", "Alle Norns:"};
// The leading space separates it from the text placed before it.
inline constexpr UiText NornsCountSuffix{" Norns:", " Norns:"};
// In Qt captions the letter after & is the keyboard shortcut (Alt plus that letter) and is shown
// underlined; the & itself is not shown.
inline constexpr UiText Datei1{"&Datei", "&File"};
inline constexpr UiText Drucken1{"&Drucken", "&Print"};
inline constexpr UiText Liste1{"&Liste", "&List"};
inline constexpr UiText Familien1{"&Familien", "&Families"};
inline constexpr UiText Beides1{"&Beides", "&Both"};
inline constexpr UiText Statistiken1{"&Statistiken", "&Statistics"};
inline constexpr UiText Schlieen1{"&Schließen", "&Close"};
inline constexpr UiText Sprache1{"&Sprache", "&Language"};
inline constexpr UiText Ansicht1{"&Ansicht", "&View"};
inline constexpr UiText Alphabetisch1{"&Alphabetisch", "&Alphabetical"};
inline constexpr UiText Foto1{"&Foto", "&Photo"};
// The English form puts the shortcut on T, after the abbreviation "Gen.".
inline constexpr UiText Stammbaum1{"&Stammbaum", "Gen.&Tree"};
inline constexpr UiText NornFamilie1{"&Norn-Familie", "&Norn-Family"};
inline constexpr UiText Statistik1{"S&tatistik", "S&tatistics"};
inline constexpr UiText Eintragung1{"&Eintragung", "&Entry"};
inline constexpr UiText Mutter2{"&Mutter", "&Mother"};
inline constexpr UiText Vater2{"&Vater", "&Father"};
inline constexpr UiText Aktualisieren1{"&Aktualisieren", "&Update"};
inline constexpr UiText Hilfe1{"&Hilfe", "&Help"};
// Same words as Hilfe1 but a separate entry, so the two places can be worded apart.
inline constexpr UiText Hilfe2{"&Hilfe", "&Help"};
// The page titles repeat menu texts as their own entries, so a page and its menu item can change
// independently.
inline constexpr UiText NornSheet{"&Norn-Familie", "&Norn-Family"};
inline constexpr UiText StammSheet{"&Stammbaum", "Gen.&Tree"};
inline constexpr UiText StatistikSheet{"S&tatistik", "S&tatistics"};
inline constexpr UiText Aktuell{"Aktueller Norn:", "Actual Norn:"};
inline constexpr UiText Mutter{"Mutter:", "Mother:"};
inline constexpr UiText Vater{"Vater:", "Father:"};
inline constexpr UiText Kinder{"Kinder:", "Children:"};
// A doubled && is shown as a single &, not taken as a shortcut marker, so the label reads
// "Brothers&Sisters:".
inline constexpr UiText Geschw{"Geschwister:", "Brothers&&Sisters:"};
// Same words as Alphabetisch1, for a different control.
inline constexpr UiText CheckBox{"&Alphabetisch", "&Alphabetical"};
inline constexpr UiText FotoBit{"&Foto", "&Photo"};
inline constexpr UiText HilfeBit{"&Hilfe", "&Help"};
inline constexpr UiText Speichern{"&Speichern", "&Save"};
inline constexpr UiText Drucken{"&Drucken", "&Print"};
// The same in both languages.
inline constexpr UiText GenSheet{"&Generation", "&Generation"};
inline constexpr UiText Generation1{"&Generation", "&Generation"};
inline constexpr UiText Partner{"Partner:", "Partner:"};
inline constexpr UiText InfoBit{"&Info", "&Info"};
// Each language entry keeps its own language's name in both forms, so a reader finds their
// language whatever the program currently speaks.
inline constexpr UiText Deutsch1{"&Deutsch", "&Deutsch"};
inline constexpr UiText English1{"&English", "&English"};
// Pop-up menu of the family page, set when it opens.
inline constexpr UiText Mutter1{"&Mutter", "&Mother"};
inline constexpr UiText Vater1{"&Vater", "&Father"};

// Generation page, search.
inline constexpr UiText TooManyGenerations{"Bitte kontaktieren Sie den Entwickler des Programms!",
                                           "Please contact the author of this program!"};
// Starts with a space and needs a name before it, which the caller puts in front.
inline constexpr UiText NoSuchNorn{" heißt (noch) kein Norn!", " (still) is no Norn-name!"};

// Family tree suffix words (the tree holds them inside node texts).
inline constexpr UiText TreeFather{"Vater", "father"};
// English forms are lower case because they stand inside a node text; German nouns keep their
// capital.
inline constexpr UiText TreeMother{"Mutter", "mother"};
inline constexpr UiText TreeParents{"Eltern", "parents"};

// Statistics selector entries (index 0..7) and chart texts.
inline constexpr UiText ComboEntries[8] = {{"Norns/Gen", "Norns/Gen"},
                                           {"Familienstand", "Marital Status"},
                                           {"Status", "Status"},
                                           {"Partner w/m", "Partner f/m"},
                                           {"Mütter/Gen", "Mothers/Gen"},
                                           {"Väter/Gen", "Fathers/Gen"},
                                           {"Kinderlos/Gen", "Childless/Gen"},
                                           {"Inzucht/Gen", "Inbreeding/Gen"}};
// A yes/no question, like the other print prompts below.
inline constexpr UiText PrintStatistics{"Statistiken drucken?", "Print statistics?"};
// QString::arg replaces the lowest-numbered placeholder first, so .arg(file).arg(reason) fills %1
// with the file name and %2 with the reason.
inline constexpr UiText StatisticsNotSaved{
    "Die Statistiken konnten nicht als %1 gespeichert werden: %2",
    "The statistics could not be saved as %1: %2"};
// Chart legends and point labels.
inline constexpr UiText ChartNorns{"Norns", "Norns"};
inline constexpr UiText ChartMothers{"Mütter", "Mothers"};
inline constexpr UiText ChartFathers{"Väter", "Fathers"};
inline constexpr UiText ChartSingles{"Singles", "Singles"};
// ChartNoPartner and ChartSingles are separate entries: one labels a point, the other a legend,
// and they differ only by the final s.
inline constexpr UiText ChartNoPartner{"Single", "Single"};
inline constexpr UiText ChartOnePartner{"1Partner", "1Partner"};
inline constexpr UiText ChartMorePartners{"mehr P", "more P"};
// The point labels are kept short; the German and English forms differ only in their first letter.
inline constexpr UiText ChartFemaleOne{"w1P", "f1P"};
inline constexpr UiText ChartFemaleMore{"w-m", "f-m"};
inline constexpr UiText ChartMaleOne{"m1P", "m1P"};
inline constexpr UiText ChartMaleMore{"m-m", "m-m"};
// The "%" before ")" has no digit after it, so arg leaves it as a literal percent sign.
inline constexpr UiText ChartInbreeding{"Inzucht F im Mittel (%)", "Mean inbreeding F (%)"};
// The chart module could not be loaded; %1 says why.
inline constexpr UiText ChartUnavailable{"Das Diagramm kann nicht gezeigt werden: %1",
                                         "The chart cannot be shown: %1"};
// Accessible names of the statistics page's controls without a caption.
inline constexpr UiText StatisticsChartName{"Statistik-Diagramm", "Statistics chart"};
// An accessible name, read by screen readers, since the selector has no visible caption.
inline constexpr UiText StatisticsChoice{"Statistik wählen", "Choose statistic"};

// Printed lists.
inline constexpr UiText PrintList{"Liste der Norns drucken?", "Print list of norns?"};
inline constexpr UiText PrintFamilies{"Norn-Familien drucken?", "Print nornfamilies?"};
// Asked when both lists are printed together, in place of the two questions above.
inline constexpr UiText PrintBoth{"Nornliste und Norn-Familien drucken?",
                                  "Print nornlist and nornfamilies?"};
// Failed printouts (%1: the printer's name).
// The progress of a long print job; %1 is the page being printed.
inline constexpr UiText PrintingPage{"Drucke Seite %1 …", "Printing page %1 …"};
inline constexpr UiText CancelPrinting{"Abbrechen", "Cancel"};
// Neither printer text is a yes/no question; both only report.
inline constexpr UiText NoPrinter{"Es ist kein Drucker eingerichtet!", "No printer is installed!"};
inline constexpr UiText PrintRefused{"Der Drucker %1 hat den Druckauftrag abgelehnt!",
                                     "The printer %1 refused the print job!"};

// Photos.
inline constexpr UiText PaletteNotOpened{"Fehler beim Öffnen der Datei Nr.2!!!",
                                         "Fehler beim Öffnen der Datei Nr.2!!!"};
// German in both forms: this text is shown the same in either language.
inline constexpr UiText HighcolorNeeded{"Highcolor notwendig!", "Highcolor necesserary!"};
// The norn's name goes between the prefix and NoAlbumSuffix: German "Von NAME gibt es leider kein
// Album!", English "There is no album of NAME !".
inline constexpr UiText NoAlbumPrefix{"Von ", "There is no album of "};
inline constexpr UiText NoAlbumSuffix{" gibt es leider kein Album!", " !"};
// Both start with a space so a count can go in front, e.g. "1 Foto" or "3 Fotos"; the caller picks
// the singular or plural form.
inline constexpr UiText PhotoSingular{" Foto", " Photo"};
inline constexpr UiText PhotoPlural{" Fotos", " Photos"};
inline constexpr UiText SpeichBit{"&Speichern", "&Save"};
// Also German in both forms.
inline constexpr UiText EnterFileName{"Bitte geben Sie einen Dateinamen ein!",
                                      "Bitte geben Sie einen Dateinamen ein!"};
inline constexpr UiText PhotoOkBt{"&OK", "&OK"};
// The single quotes are part of the caption; the shortcut letter is F.
inline constexpr UiText Film{"'&Film'", "'&Film'"};
inline constexpr UiText Stop{"S&top", "S&top"};
// Accessible names of the photo window's controls without a caption.
inline constexpr UiText PhotoPicture{"Foto", "Photo"};
inline constexpr UiText PreviousPhoto{"Vorheriges Foto", "Previous photo"};
inline constexpr UiText NextPhoto{"Nächstes Foto", "Next photo"};
inline constexpr UiText SlideShowSpeed{"Tempo der Diashow", "Slide show speed"};
// Like the three above, a name read by screen readers, since the control shows no caption.
inline constexpr UiText PhotoNumber{"Fotonummer", "Photo number"};
// Damaged photo files and a failed save (%1, %2 filled in where shown).
inline constexpr UiText PaletteShort{
    "Die Datei palette.dta ist unvollständig: nur %1 von 256 Farben konnten gelesen werden.",
    "The file palette.dta is incomplete: only %1 of 256 colours could be read."};
// Reports a partial read; the photos read up to the damage can still be shown.
inline constexpr UiText AlbumDamaged{
    "Das Album ist beschädigt: nicht alle Fotos konnten gelesen werden.",
    "The album is damaged: not all photos could be read."};
// %1 is the number of photos in the album, %2 how many are shown; the caller fills them in that
// order.
inline constexpr UiText AlbumTooLarge{
    "Das Album enthält %1 Fotos, gezeigt werden nur die ersten %2.",
    "The album holds %1 photos; only the first %2 are shown."};
inline constexpr UiText PhotoNotSaved{"Das Foto konnte nicht als %1 gespeichert werden: %2",
                                      "The photo could not be saved as %1: %2"};

// Parent entry.
inline constexpr UiText InputCaption{"Eingabe", "Input"};
// The prompts for the name input dialog titled InputCaption.
inline constexpr UiText AskMotherName{"Bitte Namen der Mutter eingeben!",
                                      "Please input mother's name!"};
inline constexpr UiText AskFatherName{"Bitte Namen des Vaters eingeben!",
                                      "Please input father's name!"};
// Begins with a space so it can follow the searched name.
inline constexpr UiText ParentNotFound{" wurde nicht gefunden!", " wasn't found!"};
inline constexpr UiText AskCertificate{"Name in die Geburtsurkunde eintragen?",
                                       "Change name in certificate of birth?"};
// German and English differ here, unlike the start-up errors.
inline constexpr UiText AskExportFolder{"Bitte geben Sie den Pfad des exp-files an!",
                                        "Please enter path of exp-file!"};
// The found norn is the current one, or carries its name (%1: the found name).
inline constexpr UiText OwnParent{
    "%1: Ein Norn kann nicht sein eigener Elternteil sein, nichts wurde geändert!",
    "%1: A norn can't be its own parent, nothing was changed!"};

// Choosing the installation.
inline constexpr UiText FoundPrefixesCaption{"Creatures-Installation", "Creatures installation"};
// The \n breaks the prompt into two lines, in both languages.
inline constexpr UiText FoundPrefixesPrompt{
    "Im Standard-Präfix von Wine ist Creatures nicht installiert.\n"
    "Diese Wine-Präfixe enthalten das Spiel:",
    "Creatures is not installed in Wine's default prefix.\nThese Wine prefixes hold the game:"};
// The ellipsis character marks a menu entry that opens a further dialog before acting.
inline constexpr UiText OpenInstallation1{"&Installation öffnen…", "&Open installation…"};
inline constexpr UiText OpenInstallationCaption{"Wine-Präfix oder Spielordner öffnen",
                                                "Open a Wine prefix or game folder"};
// The escaped \" put literal double quotes around the folder name in the shown text; %1 is the
// path given.
inline constexpr UiText NotAnInstallation{
    "%1 ist weder ein Wine-Präfix noch ein Ordner mit \"The Register\"!",
    "%1 is neither a Wine prefix nor a folder holding \"The Register\"!"};
inline constexpr UiText InstallationGone{
    "Den Ordner %1 gibt es nicht mehr; er wird aus der Liste genommen.",
    "The folder %1 no longer exists; it is taken off the list."};
// Begins with a space so it follows a folder's name in a list.
inline constexpr UiText GameFolderSuffix{" (Spielordner)", " (game folder)"};

// History of the norns shown.
inline constexpr UiText Zurueck1{"&Zurück", "&Back"};
// Shortcut letters differ per language: o in German, F in English.
inline constexpr UiText Vorwaerts1{"V&orwärts", "&Forward"};

// Live refresh.
inline constexpr UiText LiveRefresh1{"Automatisch a&ktualisieren", "&Live refresh"};
// %1 is the time of the read, already formatted by the caller.
inline constexpr UiText RegisterReadAgain{"Register um %1 neu gelesen",
                                          "Register read again at %1"};
inline constexpr UiText RegisterNotReadAgain{"Register um %1 nicht lesbar",
                                             "Register could not be read at %1"};

// Register and export-file updates.
inline constexpr UiText RegisterNotOpenedForUpdate{"Fehler beim Öffnen der Datei Nr.4!!!",
                                                   "Error on opening file Nr.4!!!"};
inline constexpr UiText NoRegisterEntry{"Kennzahl konnte nicht geändert werden, Fehler Nr.6!",
                                        "Number couldn't be changed, error Nr.6!"};
// Begins with ".exp", so the base name put in front gives e.g. "NAME.exp wurde nicht gefunden!".
inline constexpr UiText ExportNotFoundSuffix{".exp wurde nicht gefunden!", ".exp wasn't found!"};
inline constexpr UiText ExportNotOpened{"Fehler beim Öffnen der Datei Nr.5!!!",
                                        "Error on opening file Nr.5!!!"};
inline constexpr UiText ExportOtherNorn{"Namensänderung leider mißlungen Nr.7!",
                                        "Changing name wasn't successful Nr.7!"};
// The only success message in this group; the texts around it report failures.
inline constexpr UiText ExportChanged{"Namensänderung durchgeführt!", "Name was changed!"};
// Updates that could not write the moniker.
inline constexpr UiText ExportTooSmall{"Die exp-Datei ist zu klein für eine Geburtsurkunde!",
                                       "The exp-file is too small to hold a certificate of birth!"};
inline constexpr UiText ExportNoRecord{"Die exp-Datei enthält keine Geburtsurkunde!",
                                       "The exp-file holds no certificate of birth!"};
// Reports a refusal before any write: the file was left untouched.
inline constexpr UiText FileEndsEarly{
    "Die Datei endet vor dem Eintrag des Norns, nichts wurde geändert!",
    "The file ends before the norn's entry, nothing was changed!"};
inline constexpr UiText FieldTooLong{
    "Die Kennzahl passt nicht in das Feld der Datei, nichts wurde geändert!",
    "The number doesn't fit the file's field, nothing was changed!"};
// Another refusal before writing, for a value that would change how the file is read back.
inline constexpr UiText ReadingWouldChange{
    "Mit der neuen Kennzahl würde die Datei anders gelesen, nichts wurde geändert!",
    "With the new number the file would be read differently, nothing was changed!"};
// Two adjacent literals, which the compiler joins into one string before Pick sees it.
inline constexpr UiText WrittenNotConfirmed{
    "Die Datei wurde geschrieben, aber das System bestätigt nicht, dass sie auf dem Datenträger "
    "ist!",
    "The file was written, but the system doesn't confirm that it is on the disk!"};
// The plain write failure, with no further reason given.
inline constexpr UiText WriteFailed{"Fehler beim Schreiben der Datei!", "Error on writing file!"};

// Kinship: the relationship window, the family page's inbreeding, the mate
// suggestion, the tree's repeated ancestors and the eighth statistic.
inline constexpr UiText Verwandtschaft1{"&Verwandtschaft…", "&Relationship…"};
inline constexpr UiText RelationshipTitle{"Verwandtschaft", "Relationship"};
inline constexpr UiText RelationshipCurrent{"Aktueller Norn:", "Actual Norn:"};
inline constexpr UiText RelationshipOther{"Verwandt mit (Name oder Teil davon):",
                                          "Related to (name or part of it):"};
inline constexpr UiText RelationshipClose{"&Schließen", "&Close"};
// The & marks P in German and M in English as the shortcut.
inline constexpr UiText MateSuggestionButton{"&Partnervorschlag", "&Mate suggestion"};
inline constexpr UiText RelationshipNoneChosen{"Bitte einen zweiten Norn wählen.",
                                               "Please choose a second norn."};
// %1 the second norn, %2 the relationship words, %3 the current norn.
inline constexpr UiText RelationshipIs{"%1 ist %2 von %3.", "%1 is %3's %2."};
// Placeholders may stand in different orders per language, as in RelationshipIs above (English "%1
// is %3's %2."); since arg fills by number, not by position, the same calls serve both languages.
inline constexpr UiText NotRelated{"%1 und %2 sind nicht verwandt.", "%1 and %2 are not related."};
inline constexpr UiText SameNorn{"Beide sind derselbe Norn.", "Both are the same norn."};
// %1 is the coefficient as text, formatted by the caller.
inline constexpr UiText RelationshipCoefficient{"Verwandtschaftskoeffizient: %1",
                                                "Coefficient of relationship: %1"};
inline constexpr UiText ChildInbreeding{"Inzucht eines gemeinsamen Kindes: %1",
                                        "Inbreeding of a child of the two: %1"};
// One way: %1 the words, %2 the common ancestor(s), then the chain.
inline constexpr UiText RelationshipWayLine{"%1 über %2:", "%1 through %2:"};
// Spaces on both sides so it can stand between two ancestor names, as in "A and B".
inline constexpr UiText KinAnd{" und ", " and "};
inline constexpr UiText MoreWaysNotShown{
    "Weitere, entferntere Verwandtschaften sind nicht aufgeführt.",
    "More distant ways of being related are not listed."};
// %1 is the norn for whom mates are listed.
inline constexpr UiText MatesHeading{
    "Partner für %1, die am wenigsten verwandten zuerst (Inzucht eines Kindes):",
    "Mates for %1, the least related first (inbreeding of a child):"};
inline constexpr UiText NoMates{"Keine lebenden Partner.", "No living mates."};
// %1 is how many further mates are left out of the list.
inline constexpr UiText MoreMates{"… und %1 weitere.", "… and %1 more."};
inline constexpr UiText Inbreeding{"Inzucht: %1", "Inbreeding: %1"};
inline constexpr UiText TreeAppearsAbove{"erscheint bereits oben", "appears above"};
// A button caption with a shortcut letter, unlike TreeAppearsAbove, which is shown as plain text.
inline constexpr UiText TreeFirstOccurrence{"&Zum ersten Vorkommen", "&Go to first occurrence"};

// Relationship words: what the second norn is to the first, female (a known
// mother), male (a known father) and neutral. German words take the prefixes
// "Ur" and "Halb" in front, lower-casing their first letter.
struct KinWords {
    // Each field is a full UiText, so Pick on the chosen field gives the word in the current
    // language.
    UiText Female, Male, Neutral;
};
// Also used as the base for longer forms: with KinGreat and KinGrandparent, "great-" joined to
// "grandmother" gives "great-grandmother".
inline constexpr KinWords KinParent{
    {"Mutter", "mother"}, {"Vater", "father"}, {"Elternteil", "parent"}};
inline constexpr KinWords KinGrandparent{
    {"Großmutter", "grandmother"}, {"Großvater", "grandfather"}, {"Großelternteil", "grandparent"}};
// The neutral form is used where the sex of the relative is unknown.
inline constexpr KinWords KinChild{{"Tochter", "daughter"}, {"Sohn", "son"}, {"Kind", "child"}};
inline constexpr KinWords KinGrandchild{
    {"Enkelin", "granddaughter"}, {"Enkel", "grandson"}, {"Enkelkind", "grandchild"}};
inline constexpr KinWords KinSibling{
    {"Schwester", "sister"}, {"Bruder", "brother"}, {"Geschwister", "sibling"}};
// The neutral forms join both words with a slash in both languages.
inline constexpr KinWords KinAuntUncle{
    {"Tante", "aunt"}, {"Onkel", "uncle"}, {"Tante/Onkel", "aunt/uncle"}};
inline constexpr KinWords KinGreatAuntUncle{{"Großtante", "great-aunt"},
                                            {"Großonkel", "great-uncle"},
                                            {"Großtante/-onkel", "great-aunt/-uncle"}};
inline constexpr KinWords KinNieceNephew{
    {"Nichte", "niece"}, {"Neffe", "nephew"}, {"Nichte/Neffe", "niece/nephew"}};
// Compound German words shorten their second half with a hyphen in the neutral form:
// "Großnichte/-neffe".
inline constexpr KinWords KinGrandNieceNephew{{"Großnichte", "grandniece"},
                                              {"Großneffe", "grandnephew"},
                                              {"Großnichte/-neffe", "grandniece/-nephew"}};
// %1: the degree (KinOrdinals).
inline constexpr KinWords KinCousin{{"Cousine %1 Grades", "%1 cousin"},
                                    {"Cousin %1 Grades", "%1 cousin"},
                                    {"Cousin(e) %1 Grades", "%1 cousin"}};
// Indexed by degree minus one: a third cousin uses KinOrdinals[2], giving "Cousin 3. Grades" in
// German and "third cousin" in English through KinCousin's %1.
inline constexpr UiText KinOrdinals[10] = {
    {"1.", "first"}, {"2.", "second"},  {"3.", "third"},  {"4.", "fourth"}, {"5.", "fifth"},
    {"6.", "sixth"}, {"7.", "seventh"}, {"8.", "eighth"}, {"9.", "ninth"},  {"10.", "tenth"}};
// Beyond the tenth: %1 the number (English adds st, nd, rd or th).
inline constexpr UiText KinOrdinalNumber{"%1.", "%1"};
// Appended after the relationship: German after a comma, English after a space, e.g. "first cousin
// once removed" or "Cousin 1. Grades, 1 Generation versetzt".
inline constexpr UiText KinRemovedOnce{", 1 Generation versetzt", " once removed"};
inline constexpr UiText KinRemovedTwice{", 2 Generationen versetzt", " twice removed"};
// For three or more generations: %1 is the number, e.g. 3 gives " 3 times removed".
inline constexpr UiText KinRemovedTimes{", %1 Generationen versetzt", " %1 times removed"};
// German joins without a hyphen to the lower-cased word: "Ur" with "großmutter" makes
// "Urgroßmutter"; English gives "great-grandmother".
inline constexpr UiText KinGreat{"Ur", "great-"};
// More than three "Ur": %1 their number.
inline constexpr UiText KinGreatTimes{"%1× Ur", "%1× great-"};
// Joined like KinGreat: "Halb" with "bruder" makes "Halbbruder", English "half-brother".
inline constexpr UiText KinHalf{"Halb", "half-"};
// GEDCOM export (menu Datei, and the command line).
inline constexpr UiText Exportieren1{"&Exportieren", "&Export"};
// The ellipsis marks an entry that asks for a file before exporting.
inline constexpr UiText Gedcom1{"&GEDCOM…", "&GEDCOM…"};
inline constexpr UiText GedcomOwnerLabel{"Besitzer", "Owner"};
// Two adjacent literals, joined by the compiler into one German text.
inline constexpr UiText GedcomNoRecordNote{
    "Ohne Eintrag im Register: ein Startgenom des Spiels oder ein Elternteil aus einer anderen "
    "Welt",
    "No entry in the register: one of the game's egg genomes or a parent from another world"};
// %1 is the file name, %2 and %3 the counts of people and families written.
inline constexpr UiText GedcomSaved{"Die GEDCOM-Datei %1 wurde gespeichert: %2 Personen, %3 "
                                    "Familien.",
                                    "The GEDCOM file %1 was saved: %2 people, %3 families."};
// As with the other failed saves, %1 is the file name and %2 the reason.
inline constexpr UiText GedcomNotSaved{
    "Die GEDCOM-Datei konnte nicht als %1 gespeichert werden: %2",
    "The GEDCOM file could not be saved as %1: %2"};

// The pedigree chart (menu Ansicht, its window and its files).
inline constexpr UiText Ahnentafel1{"&Ahnentafel…", "&Pedigree chart…"};
// The window title; the menu entry is Ahnentafel1.
inline constexpr UiText PedigreeTitle{"Ahnentafel", "Pedigree chart"};
inline constexpr UiText PedigreeAncestors{"&Vorfahren:", "&Ancestors:"};
inline constexpr UiText PedigreeDescendants{"&Nachkommen:", "&Descendants:"};
// The depth that shows every generation.
inline constexpr UiText PedigreeAllGenerations{"alle", "all"};
inline constexpr UiText PedigreeZoomIn{"Vergrößern", "Zoom in"};
inline constexpr UiText PedigreeZoomOut{"Verkleinern", "Zoom out"};
// Fits the chart into the view; the shortcut letter differs per language.
inline constexpr UiText PedigreeFit{"&Einpassen", "&Fit"};
inline constexpr UiText PedigreeSave{"&Speichern…", "&Save…"};
inline constexpr UiText PedigreePrint{"&Drucken", "&Print"};
inline constexpr UiText PedigreeClose{"S&chließen", "&Close"};
inline constexpr UiText PedigreeGeneration{"Generation %1", "Generation %1"};
// Stands in a box for a parent that has no entry in the register.
inline constexpr UiText PedigreeUnknownParent{"Nicht im Register", "Not in the register"};
// A box's tip where the norn stands at further places of the chart: %1 the
// number of places.
inline constexpr UiText PedigreeRepeated{
    "Steht %1-mal in der Ahnentafel; die gestrichelten Linien führen hierher.",
    "Stands %1 times in the chart; the dashed lines lead here."};
// German and English give the same three actions in different words.
inline constexpr UiText PedigreeHint{
    "Klick auf einen Norn: zu ihm wechseln. Ziehen: verschieben. Mausrad: Größe.",
    "Click a norn to go to it. Drag to move, wheel to zoom."};
// A file dialog filter: ";;" separates the entries and the parentheses hold each entry's pattern.
inline constexpr UiText PedigreeFileKinds{
    "SVG-Bild (*.svg);;PNG-Bild (*.png);;PDF-Dokument (*.pdf)",
    "SVG image (*.svg);;PNG image (*.png);;PDF document (*.pdf)"};
// Lists the three kinds that PedigreeFileKinds offers.
inline constexpr UiText PedigreeWrongKind{
    "Die Ahnentafel kann als .svg, .png oder .pdf gespeichert werden.",
    "The chart can be saved as .svg, .png or .pdf."};
// %1 is the file name.
inline constexpr UiText PedigreeSaved{"Die Ahnentafel wurde als %1 gespeichert.",
                                      "The pedigree chart was saved as %1."};
inline constexpr UiText PedigreeNotSaved{
    "Die Ahnentafel konnte nicht als %1 gespeichert werden: %2",
    "The pedigree chart could not be saved as %1: %2"};

// Why a file could not be saved (the system's reasons, as the system words
// them in each language), then the reasons for a failure without the
// system's error number, by the step that failed.
inline constexpr UiText NoSuchFileOrFolder{"Datei oder Verzeichnis nicht gefunden",
                                           "No such file or directory"};
// The German forms follow the system's own wording in German, so messages look alike wherever they
// come from.
inline constexpr UiText PermissionDenied{"Keine Berechtigung", "Permission denied"};
inline constexpr UiText NotPermitted{"Die Operation ist nicht erlaubt", "Operation not permitted"};
inline constexpr UiText ReadOnlyFileSystem{"Dateisystem nur lesbar", "Read-only file system"};
inline constexpr UiText NoSpaceLeft{"Auf dem Gerät ist kein Speicherplatz mehr verfügbar",
                                    "No space left on device"};
// Only reachable where the system defines EDQUOT; elsewhere SaveFailureText's table has no entry
// for it.
inline constexpr UiText QuotaExceeded{"Der zugewiesene Plattenplatz (Quota) ist überschritten",
                                      "Disk quota exceeded"};
// Also shown when a save fails without an error number but the path is a folder.
inline constexpr UiText IsAFolder{"Ist ein Verzeichnis", "Is a directory"};
inline constexpr UiText NotAFolder{"Ist kein Verzeichnis", "Not a directory"};
inline constexpr UiText NameTooLong{"Der Dateiname ist zu lang", "File name too long"};
inline constexpr UiText InputOutputError{"Eingabe-/Ausgabefehler", "Input/output error"};
inline constexpr UiText TooManyOpenFiles{"Zu viele offene Dateien", "Too many open files"};
inline constexpr UiText FileTooLarge{"Die Datei ist zu groß", "File too large"};
inline constexpr UiText Busy{"Das Gerät oder die Ressource ist belegt", "Device or resource busy"};
inline constexpr UiText InvalidName{"Das Argument ist ungültig", "Invalid argument"};
// The English form starts in lower case, as the system texts above do.
inline constexpr UiText SystemErrorNumber{"Fehler Nr. %1 des Systems", "system error no. %1"};
// The last three texts are chosen by the failing step when there is no error number: opening,
// replacing the old file, or anything else.
inline constexpr UiText NotCreated{"Die Datei konnte nicht angelegt werden",
                                   "The file could not be created"};
inline constexpr UiText NotWritten{"Die Datei konnte nicht geschrieben werden",
                                   "The file could not be written"};
inline constexpr UiText NotReplaced{"Die alte Datei konnte nicht ersetzt werden",
                                    "The old file could not be replaced"};

} // namespace Texts
} // namespace sippora
