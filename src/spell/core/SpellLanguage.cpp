#include "spell/core/SpellLanguage.h"

#include <array>

namespace spell {
namespace {

using TTexts = std::array<const char*, SpellLanguageStringCount>;

// One block per language, in the order of TSpellLanguageType, with the texts in id order.
constexpr std::array<TTexts, SpellLanguageCount> Texts = {{
    // English
    {{
        "Check spelling as you type",  // lsLiveSpelling
        "Correct spelling errors as you type",  // lsLiveCorrect
        "Ignore words in &UPPERCASE",  // lsIgnoreUpcase
        "Ignore words containing numbers",  // lsIgnoreNumbers
        "Ignore markup languages (&HTML, XML, etc)",  // lsHTML
        "Ignore Internet addresses",  // lsInternet
        "Ignore quoted lines",  // lsQuoted
        "Ignore abbreviations",  // lsAbbreviations
        "Suggest from main dictionaries only",  // lsPrimaryOnly
        "Prompt on repeated word",  // lsRepeated
        "Automatically correct DUal capitals",  // lsDUalCaps
        "Confirmation:",  // lsConfirmation
        "Delete this custom dictionary?",  // lsRemoveCustomDict
        "(Ignore All / Change All)",  // lsIgnoreAllChangeAll
        "Spelling",  // lsSpelling
        "Spelling Options",  // lsSpellingOptions
        "Dictionaries",  // lsDictionaries
        "Words added with Ignore All / Change All",  // lsIgnoreAllChangeAllTitle
        "New Custom Dictionary",  // lsNewCustomTitle
        "Not Found:",  // lsDlgNotFound
        "Repeated Word:",  // lsDlgRepeatedWord
        "&Replace With:",  // lsDlgReplaceWith
        "&Suggestions:",  // lsDlgSuggestions
        "&Undo",  // lsDlgUndo
        "&Options...",  // lsDlgOptions
        "&Ignore All",  // lsDlgIgnoreAll
        "I&gnore",  // lsDlgIgnore
        "&Change All",  // lsDlgChangeAll
        "C&hange",  // lsDlgChange
        "&Add",  // lsDlgAdd
        "Au&to-Correct",  // lsDlgAutoCorrect
        "&Help",  // lsDlgHelp
        "Cancel",  // lsDlgCancel
        "Reset Defaults",  // lsDlgResetDefaults
        " O&ptions: ",  // lsDlgOptionsLabel
        " D&ictionaries: ",  // lsDlgDictionariesLabel
        "Name",  // lsDlgName
        "Filename",  // lsDlgFilename
        "&Custom Dictionary:",  // lsDlgCustomDictionary
        "&Dictionaries ...",  // lsDlgDictionaries
        "Locate Dictionaries...",  // lsDlgBrowseForMain
        "Choose Folder Containing Dictionaries",  // lsDlgBrowseForMainTitle
        " Custom Dictionaries: ",  // lsDlgCustomDictionaries
        "&Edit",  // lsDlgEdit
        "&Delete",  // lsDlgDelete
        "&New",  // lsDlgNew
        "&OK",  // lsDlgOK
        "&Enter the new custom dictionary name:",  // lsDlgNewCustom
        "Add&ed Words",  // lsDlgAddedWords
        "These words will be considered correct during a spell check operation.",  // lsDlgAddedWordsExplanation
        "&Ignore this word:",  // lsDlgIgnoreThisWord
        "A&uto-Correct Pairs",  // lsDlgAutoCorrectPairs
        "These words will automatically be corrected when encountered during a spelling check.",  // lsDlgAutoCorrectPairsExplanation
        "&Replace:",  // lsDlgReplace
        "&With:",  // lsDlgWith
        "&Excluded Words",  // lsDlgExcludedWords
        "These words will always be considered incorrect during a spell check operation.",  // lsDlgExcludedWordsExplanation
        "E&xclude this word:",  // lsDlgExcludeThisWord
        "The spelling check is complete.",  // lsEndMessage
        "Words checked:",  // lsWordsChecked
        "The selection has been checked.  Would you like to check the remainder of the document?",  // lsEndSelectionMessage
        "(no suggestions)",  // lsMnNoSuggestions
        "I&gnore",  // lsMnIgnore
        "&Ignore All",  // lsMnIgnoreAll
        "&Add",  // lsMnAdd
        "&Change All",  // lsMnChangeAll
        "A&uto Correct",  // lsMnAutoCorrect
        "&Spelling ...",  // lsMnSpelling
    }},
    // Swedish
    {{
        "Kontrollera stavningen medan du skriver",  // lsLiveSpelling
        "Rätta stavfel medan du skriver",  // lsLiveCorrect
        "Ignorera ord med &VERSALER",  // lsIgnoreUpcase
        "Ignorera ord som innehåller siffror",  // lsIgnoreNumbers
        "Ignorera märkspråk (&HTML, XML osv.)",  // lsHTML
        "Ignorera Internetadresser",  // lsInternet
        "Ignorera citerade rader",  // lsQuoted
        "Ignorera förkortningar",  // lsAbbreviations
        "Föreslå endast från huvudordlistor",  // lsPrimaryOnly
        "Fråga vid upprepat ord",  // lsRepeated
        "Rätta automatiskt TVå inledande versaler",  // lsDUalCaps
        "Bekräftelse:",  // lsConfirmation
        "Vill du ta bort den här egna ordlistan?",  // lsRemoveCustomDict
        "(Ignorera alla / Ändra alla)",  // lsIgnoreAllChangeAll
        "Stavning",  // lsSpelling
        "Stavningsalternativ",  // lsSpellingOptions
        "Ordlistor",  // lsDictionaries
        "Ord som lagts till med Ignorera alla / Ändra alla",  // lsIgnoreAllChangeAllTitle
        "Ny egen ordlista",  // lsNewCustomTitle
        "Finns inte:",  // lsDlgNotFound
        "Upprepat ord:",  // lsDlgRepeatedWord
        "&Ersätt med:",  // lsDlgReplaceWith
        "&Förslag:",  // lsDlgSuggestions
        "&Ångra",  // lsDlgUndo
        "&Alternativ...",  // lsDlgOptions
        "&Ignorera alla",  // lsDlgIgnoreAll
        "I&gnorera",  // lsDlgIgnore
        "Ä&ndra alla",  // lsDlgChangeAll
        "Än&dra",  // lsDlgChange
        "&Lägg till",  // lsDlgAdd
        "A&utokorrigera",  // lsDlgAutoCorrect
        "&Hjälp",  // lsDlgHelp
        "Avbryt",  // lsDlgCancel
        "Återställ standardvärden",  // lsDlgResetDefaults
        " A&lternativ: ",  // lsDlgOptionsLabel
        " &Ordlistor: ",  // lsDlgDictionariesLabel
        "Namn",  // lsDlgName
        "Filnamn",  // lsDlgFilename
        "&Egen ordlista:",  // lsDlgCustomDictionary
        "Ord&listor ...",  // lsDlgDictionaries
        "Leta upp ordlistor...",  // lsDlgBrowseForMain
        "Välj mapp som innehåller ordlistor",  // lsDlgBrowseForMainTitle
        " Egna ordlistor: ",  // lsDlgCustomDictionaries
        "R&edigera",  // lsDlgEdit
        "&Ta bort",  // lsDlgDelete
        "&Ny",  // lsDlgNew
        "&OK",  // lsDlgOK
        "&Ange namnet på den nya egna ordlistan:",  // lsDlgNewCustom
        "&Tillagda ord",  // lsDlgAddedWords
        "Dessa ord betraktas som korrekta vid stavningskontroll.",  // lsDlgAddedWordsExplanation
        "&Ignorera detta ord:",  // lsDlgIgnoreThisWord
        "A&utokorrigeringspar",  // lsDlgAutoCorrectPairs
        "Dessa ord rättas automatiskt när de påträffas vid stavningskontroll.",  // lsDlgAutoCorrectPairsExplanation
        "&Ersätt:",  // lsDlgReplace
        "&Med:",  // lsDlgWith
        "Ute&slutna ord",  // lsDlgExcludedWords
        "Dessa ord betraktas alltid som felaktiga vid stavningskontroll.",  // lsDlgExcludedWordsExplanation
        "&Uteslut detta ord:",  // lsDlgExcludeThisWord
        "Stavningskontrollen är klar.",  // lsEndMessage
        "Kontrollerade ord:",  // lsWordsChecked
        "Markeringen har kontrollerats.  Vill du kontrollera resten av dokumentet?",  // lsEndSelectionMessage
        "(inga förslag)",  // lsMnNoSuggestions
        "I&gnorera",  // lsMnIgnore
        "&Ignorera alla",  // lsMnIgnoreAll
        "&Lägg till",  // lsMnAdd
        "Ä&ndra alla",  // lsMnChangeAll
        "A&utokorrigera",  // lsMnAutoCorrect
        "&Stavning ...",  // lsMnSpelling
    }},
    // BrPort
    {{
        "Verificar ortografia ao digitar",  // lsLiveSpelling
        "Corrigir erros de ortografia ao digitar",  // lsLiveCorrect
        "Ignorar palavras em &MAIÚSCULAS",  // lsIgnoreUpcase
        "Ignorar palavras que contêm números",  // lsIgnoreNumbers
        "Ignorar linguagens de marcação (&HTML, XML etc.)",  // lsHTML
        "Ignorar endereços da Internet",  // lsInternet
        "Ignorar linhas citadas",  // lsQuoted
        "Ignorar abreviações",  // lsAbbreviations
        "Sugerir apenas dos dicionários principais",  // lsPrimaryOnly
        "Avisar sobre palavras repetidas",  // lsRepeated
        "Corrigir automaticamente DUas maiúsculas iniciais",  // lsDUalCaps
        "Confirmação:",  // lsConfirmation
        "Excluir este dicionário personalizado?",  // lsRemoveCustomDict
        "(Ignorar todas / Alterar todas)",  // lsIgnoreAllChangeAll
        "Ortografia",  // lsSpelling
        "Opções de ortografia",  // lsSpellingOptions
        "Dicionários",  // lsDictionaries
        "Palavras adicionadas com Ignorar todas / Alterar todas",  // lsIgnoreAllChangeAllTitle
        "Novo dicionário personalizado",  // lsNewCustomTitle
        "Não encontrada:",  // lsDlgNotFound
        "Palavra repetida:",  // lsDlgRepeatedWord
        "&Substituir por:",  // lsDlgReplaceWith
        "Su&gestões:",  // lsDlgSuggestions
        "&Desfazer",  // lsDlgUndo
        "&Opções...",  // lsDlgOptions
        "&Ignorar todas",  // lsDlgIgnoreAll
        "Ig&norar",  // lsDlgIgnore
        "Alterar &todas",  // lsDlgChangeAll
        "A&lterar",  // lsDlgChange
        "&Adicionar",  // lsDlgAdd
        "Auto&Correção",  // lsDlgAutoCorrect
        "Aj&uda",  // lsDlgHelp
        "Cancelar",  // lsDlgCancel
        "Restaurar padrões",  // lsDlgResetDefaults
        " O&pções: ",  // lsDlgOptionsLabel
        " D&icionários: ",  // lsDlgDictionariesLabel
        "Nome",  // lsDlgName
        "Nome do arquivo",  // lsDlgFilename
        "Dicionário &personalizado:",  // lsDlgCustomDictionary
        "&Dicionários ...",  // lsDlgDictionaries
        "Localizar dicionários...",  // lsDlgBrowseForMain
        "Escolha a pasta que contém os dicionários",  // lsDlgBrowseForMainTitle
        " Dicionários personalizados: ",  // lsDlgCustomDictionaries
        "&Editar",  // lsDlgEdit
        "E&xcluir",  // lsDlgDelete
        "&Novo",  // lsDlgNew
        "&OK",  // lsDlgOK
        "&Digite o nome do novo dicionário personalizado:",  // lsDlgNewCustom
        "Palavras a&dicionadas",  // lsDlgAddedWords
        "Estas palavras serão consideradas corretas durante a verificação ortográfica.",  // lsDlgAddedWordsExplanation
        "&Ignorar esta palavra:",  // lsDlgIgnoreThisWord
        "Pares de Auto&Correção",  // lsDlgAutoCorrectPairs
        // lsDlgAutoCorrectPairsExplanation
        "Estas palavras serão corrigidas automaticamente quando encontradas durante a verificação ortográfica.",
        "&Substituir:",  // lsDlgReplace
        "&Por:",  // lsDlgWith
        "Palavras &rejeitadas",  // lsDlgExcludedWords
        "Estas palavras serão sempre consideradas incorretas durante a verificação ortográfica.",  // lsDlgExcludedWordsExplanation
        "&Rejeitar esta palavra:",  // lsDlgExcludeThisWord
        "A verificação ortográfica foi concluída.",  // lsEndMessage
        "Palavras verificadas:",  // lsWordsChecked
        "A seleção foi verificada.  Deseja verificar o restante do documento?",  // lsEndSelectionMessage
        "(sem sugestões)",  // lsMnNoSuggestions
        "Ig&norar",  // lsMnIgnore
        "&Ignorar todas",  // lsMnIgnoreAll
        "&Adicionar",  // lsMnAdd
        "Alterar &todas",  // lsMnChangeAll
        "Auto&Correção",  // lsMnAutoCorrect
        "&Ortografia ...",  // lsMnSpelling
    }},
    // Afrikaans
    {{
        "Kontroleer spelling terwyl u tik",  // lsLiveSpelling
        "Korrigeer spelfoute terwyl u tik",  // lsLiveCorrect
        "Ignoreer woorde in &HOOFLETTERS",  // lsIgnoreUpcase
        "Ignoreer woorde wat syfers bevat",  // lsIgnoreNumbers
        "Ignoreer opmaaktale (&HTML, XML, ens.)",  // lsHTML
        "Ignoreer internetadresse",  // lsInternet
        "Ignoreer aangehaalde reëls",  // lsQuoted
        "Ignoreer afkortings",  // lsAbbreviations
        "Stel slegs uit hoofwoordeboeke voor",  // lsPrimaryOnly
        "Waarsku by herhaalde woord",  // lsRepeated
        "Korrigeer TWee hoofletters aan die begin outomaties",  // lsDUalCaps
        "Bevestiging:",  // lsConfirmation
        "Skrap hierdie persoonlike woordeboek?",  // lsRemoveCustomDict
        "(Ignoreer alles / Verander alles)",  // lsIgnoreAllChangeAll
        "Speltoets",  // lsSpelling
        "Speltoetsopsies",  // lsSpellingOptions
        "Woordeboeke",  // lsDictionaries
        "Woorde bygevoeg met Ignoreer alles / Verander alles",  // lsIgnoreAllChangeAllTitle
        "Nuwe persoonlike woordeboek",  // lsNewCustomTitle
        "Nie gevind nie:",  // lsDlgNotFound
        "Herhaalde woord:",  // lsDlgRepeatedWord
        "&Vervang met:",  // lsDlgReplaceWith
        "Voor&stelle:",  // lsDlgSuggestions
        "&Ontdoen",  // lsDlgUndo
        "O&psies...",  // lsDlgOptions
        "&Ignoreer alles",  // lsDlgIgnoreAll
        "I&gnoreer",  // lsDlgIgnore
        "Verander &alles",  // lsDlgChangeAll
        "Ve&rander",  // lsDlgChange
        "Voeg &by",  // lsDlgAdd
        "Ou&tokorrigeer",  // lsDlgAutoCorrect
        "&Hulp",  // lsDlgHelp
        "Kanselleer",  // lsDlgCancel
        "Herstel verstekwaardes",  // lsDlgResetDefaults
        " O&psies: ",  // lsDlgOptionsLabel
        " &Woordeboeke: ",  // lsDlgDictionariesLabel
        "Naam",  // lsDlgName
        "Lêernaam",  // lsDlgFilename
        "&Persoonlike woordeboek:",  // lsDlgCustomDictionary
        "&Woordeboeke ...",  // lsDlgDictionaries
        "Soek woordeboeke...",  // lsDlgBrowseForMain
        "Kies die vouer met woordeboeke",  // lsDlgBrowseForMainTitle
        " Persoonlike woordeboeke: ",  // lsDlgCustomDictionaries
        "R&edigeer",  // lsDlgEdit
        "&Skrap",  // lsDlgDelete
        "&Nuut",  // lsDlgNew
        "&OK",  // lsDlgOK
        "&Tik die naam van die nuwe persoonlike woordeboek:",  // lsDlgNewCustom
        "Bygevoegde woord&e",  // lsDlgAddedWords
        "Hierdie woorde sal tydens 'n speltoets as korrek beskou word.",  // lsDlgAddedWordsExplanation
        "&Ignoreer hierdie woord:",  // lsDlgIgnoreThisWord
        "O&utokorreksiepare",  // lsDlgAutoCorrectPairs
        // lsDlgAutoCorrectPairsExplanation
        "Hierdie woorde sal outomaties gekorrigeer word wanneer hulle tydens 'n speltoets teëgekom word.",
        "&Vervang:",  // lsDlgReplace
        "&Met:",  // lsDlgWith
        "Uitges&lote woorde",  // lsDlgExcludedWords
        "Hierdie woorde sal tydens 'n speltoets altyd as verkeerd beskou word.",  // lsDlgExcludedWordsExplanation
        "Sluit hierdie woord &uit:",  // lsDlgExcludeThisWord
        "Die speltoets is voltooi.",  // lsEndMessage
        "Woorde gekontroleer:",  // lsWordsChecked
        "Die seleksie is gekontroleer.  Wil u die res van die dokument kontroleer?",  // lsEndSelectionMessage
        "(geen voorstelle nie)",  // lsMnNoSuggestions
        "I&gnoreer",  // lsMnIgnore
        "&Ignoreer alles",  // lsMnIgnoreAll
        "Voeg &by",  // lsMnAdd
        "Verander &alles",  // lsMnChangeAll
        "O&utokorrigeer",  // lsMnAutoCorrect
        "&Speltoets ...",  // lsMnSpelling
    }},
    // German
    {{
        "Rechtschreibung während der Eingabe prüfen",  // lsLiveSpelling
        "Rechtschreibfehler während der Eingabe korrigieren",  // lsLiveCorrect
        "Wörter in &GROSSBUCHSTABEN ignorieren",  // lsIgnoreUpcase
        "Wörter mit Zahlen ignorieren",  // lsIgnoreNumbers
        "Auszeichnungssprachen ignorieren (&HTML, XML usw.)",  // lsHTML
        "Internetadressen ignorieren",  // lsInternet
        "Zitierte Zeilen ignorieren",  // lsQuoted
        "Abkürzungen ignorieren",  // lsAbbreviations
        "Nur aus Hauptwörterbüchern vorschlagen",  // lsPrimaryOnly
        "Bei Wortwiederholung nachfragen",  // lsRepeated
        "ZWei Großbuchstaben am Wortanfang automatisch korrigieren",  // lsDUalCaps
        "Bestätigung:",  // lsConfirmation
        "Dieses Benutzerwörterbuch löschen?",  // lsRemoveCustomDict
        "(Alle ignorieren / Alle ändern)",  // lsIgnoreAllChangeAll
        "Rechtschreibung",  // lsSpelling
        "Rechtschreiboptionen",  // lsSpellingOptions
        "Wörterbücher",  // lsDictionaries
        "Mit „Alle ignorieren“ / „Alle ändern“ hinzugefügte Wörter",  // lsIgnoreAllChangeAllTitle
        "Neues Benutzerwörterbuch",  // lsNewCustomTitle
        "Nicht gefunden:",  // lsDlgNotFound
        "Wortwiederholung:",  // lsDlgRepeatedWord
        "&Ersetzen durch:",  // lsDlgReplaceWith
        "&Vorschläge:",  // lsDlgSuggestions
        "&Rückgängig",  // lsDlgUndo
        "&Optionen...",  // lsDlgOptions
        "&Alle ignorieren",  // lsDlgIgnoreAll
        "&Ignorieren",  // lsDlgIgnore
        "A&lle ändern",  // lsDlgChangeAll
        "Ä&ndern",  // lsDlgChange
        "&Hinzufügen",  // lsDlgAdd
        "Auto&Korrektur",  // lsDlgAutoCorrect
        "Hil&fe",  // lsDlgHelp
        "Abbrechen",  // lsDlgCancel
        "Standard wiederherstellen",  // lsDlgResetDefaults
        " O&ptionen: ",  // lsDlgOptionsLabel
        " &Wörterbücher: ",  // lsDlgDictionariesLabel
        "Name",  // lsDlgName
        "Dateiname",  // lsDlgFilename
        "&Benutzerwörterbuch:",  // lsDlgCustomDictionary
        "&Wörterbücher ...",  // lsDlgDictionaries
        "Wörterbücher suchen...",  // lsDlgBrowseForMain
        "Ordner mit Wörterbüchern auswählen",  // lsDlgBrowseForMainTitle
        " Benutzerwörterbücher: ",  // lsDlgCustomDictionaries
        "&Bearbeiten",  // lsDlgEdit
        "&Löschen",  // lsDlgDelete
        "&Neu",  // lsDlgNew
        "&OK",  // lsDlgOK
        "&Geben Sie den Namen des neuen Benutzerwörterbuchs ein:",  // lsDlgNewCustom
        "Hinzugefügte &Wörter",  // lsDlgAddedWords
        "Diese Wörter werden bei der Rechtschreibprüfung als richtig angesehen.",  // lsDlgAddedWordsExplanation
        "Dieses Wort &ignorieren:",  // lsDlgIgnoreThisWord
        "Auto&Korrektur-Paare",  // lsDlgAutoCorrectPairs
        "Diese Wörter werden bei der Rechtschreibprüfung automatisch korrigiert.",  // lsDlgAutoCorrectPairsExplanation
        "&Ersetzen:",  // lsDlgReplace
        "&Durch:",  // lsDlgWith
        "&Ausgeschlossene Wörter",  // lsDlgExcludedWords
        "Diese Wörter werden bei der Rechtschreibprüfung immer als falsch angesehen.",  // lsDlgExcludedWordsExplanation
        "Dieses Wort a&usschließen:",  // lsDlgExcludeThisWord
        "Die Rechtschreibprüfung ist abgeschlossen.",  // lsEndMessage
        "Geprüfte Wörter:",  // lsWordsChecked
        "Die Markierung wurde geprüft.  Möchten Sie den Rest des Dokuments prüfen?",  // lsEndSelectionMessage
        "(keine Vorschläge)",  // lsMnNoSuggestions
        "&Ignorieren",  // lsMnIgnore
        "&Alle ignorieren",  // lsMnIgnoreAll
        "&Hinzufügen",  // lsMnAdd
        "A&lle ändern",  // lsMnChangeAll
        "Auto&Korrektur",  // lsMnAutoCorrect
        "&Rechtschreibung ...",  // lsMnSpelling
    }},
    // Spanish
    {{
        "Revisar la ortografía mientras escribe",  // lsLiveSpelling
        "Corregir los errores ortográficos mientras escribe",  // lsLiveCorrect
        "Omitir palabras en &MAYÚSCULAS",  // lsIgnoreUpcase
        "Omitir palabras que contienen números",  // lsIgnoreNumbers
        "Omitir lenguajes de marcado (&HTML, XML, etc.)",  // lsHTML
        "Omitir direcciones de Internet",  // lsInternet
        "Omitir líneas citadas",  // lsQuoted
        "Omitir abreviaturas",  // lsAbbreviations
        "Sugerir solo de los diccionarios principales",  // lsPrimaryOnly
        "Avisar de palabras repetidas",  // lsRepeated
        "Corregir automáticamente DOs mayúsculas iniciales",  // lsDUalCaps
        "Confirmación:",  // lsConfirmation
        "¿Desea eliminar este diccionario personalizado?",  // lsRemoveCustomDict
        "(Omitir todas / Cambiar todas)",  // lsIgnoreAllChangeAll
        "Ortografía",  // lsSpelling
        "Opciones de ortografía",  // lsSpellingOptions
        "Diccionarios",  // lsDictionaries
        "Palabras agregadas con Omitir todas / Cambiar todas",  // lsIgnoreAllChangeAllTitle
        "Nuevo diccionario personalizado",  // lsNewCustomTitle
        "No se encontró:",  // lsDlgNotFound
        "Palabra repetida:",  // lsDlgRepeatedWord
        "&Reemplazar por:",  // lsDlgReplaceWith
        "&Sugerencias:",  // lsDlgSuggestions
        "&Deshacer",  // lsDlgUndo
        "&Opciones...",  // lsDlgOptions
        "Omitir &todas",  // lsDlgIgnoreAll
        "O&mitir",  // lsDlgIgnore
        "Cambi&ar todas",  // lsDlgChangeAll
        "&Cambiar",  // lsDlgChange
        "A&gregar",  // lsDlgAdd
        "Autocorrecció&n",  // lsDlgAutoCorrect
        "Ay&uda",  // lsDlgHelp
        "Cancelar",  // lsDlgCancel
        "Restablecer valores predeterminados",  // lsDlgResetDefaults
        " O&pciones: ",  // lsDlgOptionsLabel
        " D&iccionarios: ",  // lsDlgDictionariesLabel
        "Nombre",  // lsDlgName
        "Nombre de archivo",  // lsDlgFilename
        "Diccionario &personalizado:",  // lsDlgCustomDictionary
        "&Diccionarios ...",  // lsDlgDictionaries
        "Buscar diccionarios...",  // lsDlgBrowseForMain
        "Elija la carpeta que contiene los diccionarios",  // lsDlgBrowseForMainTitle
        " Diccionarios personalizados: ",  // lsDlgCustomDictionaries
        "&Editar",  // lsDlgEdit
        "E&liminar",  // lsDlgDelete
        "&Nuevo",  // lsDlgNew
        "&Aceptar",  // lsDlgOK
        "&Escriba el nombre del nuevo diccionario personalizado:",  // lsDlgNewCustom
        "Palabras agr&egadas",  // lsDlgAddedWords
        "Estas palabras se considerarán correctas durante la revisión ortográfica.",  // lsDlgAddedWordsExplanation
        "&Omitir esta palabra:",  // lsDlgIgnoreThisWord
        "Pares de a&utocorrección",  // lsDlgAutoCorrectPairs
        // lsDlgAutoCorrectPairsExplanation
        "Estas palabras se corregirán automáticamente cuando aparezcan durante la revisión ortográfica.",
        "&Reemplazar:",  // lsDlgReplace
        "&Por:",  // lsDlgWith
        "Palabras e&xcluidas",  // lsDlgExcludedWords
        "Estas palabras siempre se considerarán incorrectas durante la revisión ortográfica.",  // lsDlgExcludedWordsExplanation
        "E&xcluir esta palabra:",  // lsDlgExcludeThisWord
        "La revisión ortográfica ha finalizado.",  // lsEndMessage
        "Palabras revisadas:",  // lsWordsChecked
        "Se ha revisado la selección.  ¿Desea revisar el resto del documento?",  // lsEndSelectionMessage
        "(sin sugerencias)",  // lsMnNoSuggestions
        "O&mitir",  // lsMnIgnore
        "Omitir &todas",  // lsMnIgnoreAll
        "A&gregar",  // lsMnAdd
        "Cambi&ar todas",  // lsMnChangeAll
        "A&utocorrección",  // lsMnAutoCorrect
        "&Ortografía ...",  // lsMnSpelling
    }},
    // Russian
    {{
        "Проверять орфографию при вводе",  // lsLiveSpelling
        "Исправлять ошибки при вводе",  // lsLiveCorrect
        "Пропускать слова из &ПРОПИСНЫХ букв",  // lsIgnoreUpcase
        "Пропускать слова с цифрами",  // lsIgnoreNumbers
        "Пропускать языки разметки (&HTML, XML и т. п.)",  // lsHTML
        "Пропускать адреса Интернета",  // lsInternet
        "Пропускать строки цитат",  // lsQuoted
        "Пропускать сокращения",  // lsAbbreviations
        "Предлагать только из основных словарей",  // lsPrimaryOnly
        "Сообщать о повторе слова",  // lsRepeated
        "Исправлять ДВе прописные буквы в начале слова",  // lsDUalCaps
        "Подтверждение:",  // lsConfirmation
        "Удалить этот пользовательский словарь?",  // lsRemoveCustomDict
        "(Пропустить все / Заменить все)",  // lsIgnoreAllChangeAll
        "Орфография",  // lsSpelling
        "Параметры орфографии",  // lsSpellingOptions
        "Словари",  // lsDictionaries
        "Слова, добавленные командами «Пропустить все» / «Заменить все»",  // lsIgnoreAllChangeAllTitle
        "Новый пользовательский словарь",  // lsNewCustomTitle
        "Нет в словаре:",  // lsDlgNotFound
        "Повтор слова:",  // lsDlgRepeatedWord
        "&Заменить на:",  // lsDlgReplaceWith
        "&Варианты:",  // lsDlgSuggestions
        "&Отменить",  // lsDlgUndo
        "Параме&тры...",  // lsDlgOptions
        "Проп&устить все",  // lsDlgIgnoreAll
        "&Пропустить",  // lsDlgIgnore
        "Заменить вс&е",  // lsDlgChangeAll
        "За&менить",  // lsDlgChange
        "&Добавить",  // lsDlgAdd
        "&Автозамена",  // lsDlgAutoCorrect
        "&Справка",  // lsDlgHelp
        "Отмена",  // lsDlgCancel
        "Восстановить исходные",  // lsDlgResetDefaults
        " &Параметры: ",  // lsDlgOptionsLabel
        " С&ловари: ",  // lsDlgDictionariesLabel
        "Имя",  // lsDlgName
        "Имя файла",  // lsDlgFilename
        "&Пользовательский словарь:",  // lsDlgCustomDictionary
        "&Словари ...",  // lsDlgDictionaries
        "Найти словари...",  // lsDlgBrowseForMain
        "Выберите папку со словарями",  // lsDlgBrowseForMainTitle
        " Пользовательские словари: ",  // lsDlgCustomDictionaries
        "&Изменить",  // lsDlgEdit
        "&Удалить",  // lsDlgDelete
        "&Создать",  // lsDlgNew
        "&ОК",  // lsDlgOK
        "&Введите имя нового пользовательского словаря:",  // lsDlgNewCustom
        "&Добавленные слова",  // lsDlgAddedWords
        "Эти слова будут считаться правильными при проверке орфографии.",  // lsDlgAddedWordsExplanation
        "&Пропускать это слово:",  // lsDlgIgnoreThisWord
        "Пары &автозамены",  // lsDlgAutoCorrectPairs
        "Эти слова будут автоматически исправляться при проверке орфографии.",  // lsDlgAutoCorrectPairsExplanation
        "&Заменить:",  // lsDlgReplace
        "&На:",  // lsDlgWith
        "&Исключённые слова",  // lsDlgExcludedWords
        "Эти слова всегда будут считаться неправильными при проверке орфографии.",  // lsDlgExcludedWordsExplanation
        "&Исключить это слово:",  // lsDlgExcludeThisWord
        "Проверка орфографии завершена.",  // lsEndMessage
        "Проверено слов:",  // lsWordsChecked
        "Выделенный фрагмент проверен.  Проверить остальную часть документа?",  // lsEndSelectionMessage
        "(нет вариантов)",  // lsMnNoSuggestions
        "&Пропустить",  // lsMnIgnore
        "Проп&устить все",  // lsMnIgnoreAll
        "&Добавить",  // lsMnAdd
        "Заменить вс&е",  // lsMnChangeAll
        "&Автозамена",  // lsMnAutoCorrect
        "&Орфография ...",  // lsMnSpelling
    }},
    // Czech
    {{
        "Kontrolovat pravopis během psaní",  // lsLiveSpelling
        "Opravovat pravopisné chyby během psaní",  // lsLiveCorrect
        "Přeskakovat slova psaná &VELKÝMI PÍSMENY",  // lsIgnoreUpcase
        "Přeskakovat slova obsahující číslice",  // lsIgnoreNumbers
        "Přeskakovat značkovací jazyky (&HTML, XML apod.)",  // lsHTML
        "Přeskakovat internetové adresy",  // lsInternet
        "Přeskakovat citované řádky",  // lsQuoted
        "Přeskakovat zkratky",  // lsAbbreviations
        "Navrhovat pouze z hlavních slovníků",  // lsPrimaryOnly
        "Upozorňovat na opakovaná slova",  // lsRepeated
        "Automaticky opravovat DVě velká písmena na začátku slova",  // lsDUalCaps
        "Potvrzení:",  // lsConfirmation
        "Odstranit tento vlastní slovník?",  // lsRemoveCustomDict
        "(Přeskočit vše / Změnit vše)",  // lsIgnoreAllChangeAll
        "Pravopis",  // lsSpelling
        "Možnosti pravopisu",  // lsSpellingOptions
        "Slovníky",  // lsDictionaries
        "Slova přidaná pomocí Přeskočit vše / Změnit vše",  // lsIgnoreAllChangeAllTitle
        "Nový vlastní slovník",  // lsNewCustomTitle
        "Nenalezeno:",  // lsDlgNotFound
        "Opakované slovo:",  // lsDlgRepeatedWord
        "&Nahradit za:",  // lsDlgReplaceWith
        "Ná&vrhy:",  // lsDlgSuggestions
        "&Zpět",  // lsDlgUndo
        "&Možnosti...",  // lsDlgOptions
        "&Přeskočit vše",  // lsDlgIgnoreAll
        "Přes&kočit",  // lsDlgIgnore
        "Změnit v&še",  // lsDlgChangeAll
        "Změni&t",  // lsDlgChange
        "P&řidat",  // lsDlgAdd
        "&Automatické opravy",  // lsDlgAutoCorrect
        "Nápově&da",  // lsDlgHelp
        "Storno",  // lsDlgCancel
        "Obnovit výchozí",  // lsDlgResetDefaults
        " &Možnosti: ",  // lsDlgOptionsLabel
        " S&lovníky: ",  // lsDlgDictionariesLabel
        "Název",  // lsDlgName
        "Název souboru",  // lsDlgFilename
        "&Vlastní slovník:",  // lsDlgCustomDictionary
        "&Slovníky ...",  // lsDlgDictionaries
        "Vyhledat slovníky...",  // lsDlgBrowseForMain
        "Vyberte složku obsahující slovníky",  // lsDlgBrowseForMainTitle
        " Vlastní slovníky: ",  // lsDlgCustomDictionaries
        "&Upravit",  // lsDlgEdit
        "O&dstranit",  // lsDlgDelete
        "&Nový",  // lsDlgNew
        "&OK",  // lsDlgOK
        "&Zadejte název nového vlastního slovníku:",  // lsDlgNewCustom
        "Přidan&á slova",  // lsDlgAddedWords
        "Tato slova budou při kontrole pravopisu považována za správná.",  // lsDlgAddedWordsExplanation
        "&Přeskočit toto slovo:",  // lsDlgIgnoreThisWord
        "&Dvojice automatických oprav",  // lsDlgAutoCorrectPairs
        "Tato slova budou při kontrole pravopisu automaticky opravena.",  // lsDlgAutoCorrectPairsExplanation
        "&Nahradit:",  // lsDlgReplace
        "&Čím:",  // lsDlgWith
        "&Vyloučená slova",  // lsDlgExcludedWords
        "Tato slova budou při kontrole pravopisu vždy považována za chybná.",  // lsDlgExcludedWordsExplanation
        "&Vyloučit toto slovo:",  // lsDlgExcludeThisWord
        "Kontrola pravopisu je dokončena.",  // lsEndMessage
        "Zkontrolovaná slova:",  // lsWordsChecked
        "Výběr byl zkontrolován.  Chcete zkontrolovat zbytek dokumentu?",  // lsEndSelectionMessage
        "(žádné návrhy)",  // lsMnNoSuggestions
        "Přes&kočit",  // lsMnIgnore
        "&Přeskočit vše",  // lsMnIgnoreAll
        "P&řidat",  // lsMnAdd
        "Změnit v&še",  // lsMnChangeAll
        "&Automatické opravy",  // lsMnAutoCorrect
        "Pra&vopis ...",  // lsMnSpelling
    }},
    // Dutch
    {{
        "Spelling controleren tijdens het typen",  // lsLiveSpelling
        "Spelfouten verbeteren tijdens het typen",  // lsLiveCorrect
        "Woorden in &HOOFDLETTERS negeren",  // lsIgnoreUpcase
        "Woorden met cijfers negeren",  // lsIgnoreNumbers
        "Opmaaktalen negeren (&HTML, XML enz.)",  // lsHTML
        "Internetadressen negeren",  // lsInternet
        "Geciteerde regels negeren",  // lsQuoted
        "Afkortingen negeren",  // lsAbbreviations
        "Alleen uit hoofdwoordenlijsten voorstellen",  // lsPrimaryOnly
        "Waarschuwen bij herhaald woord",  // lsRepeated
        "TWee hoofdletters aan het begin automatisch verbeteren",  // lsDUalCaps
        "Bevestiging:",  // lsConfirmation
        "Dit aangepaste woordenboek verwijderen?",  // lsRemoveCustomDict
        "(Alles negeren / Alles wijzigen)",  // lsIgnoreAllChangeAll
        "Spellingcontrole",  // lsSpelling
        "Spellingopties",  // lsSpellingOptions
        "Woordenboeken",  // lsDictionaries
        "Woorden toegevoegd met Alles negeren / Alles wijzigen",  // lsIgnoreAllChangeAllTitle
        "Nieuw aangepast woordenboek",  // lsNewCustomTitle
        "Niet gevonden:",  // lsDlgNotFound
        "Herhaald woord:",  // lsDlgRepeatedWord
        "&Vervangen door:",  // lsDlgReplaceWith
        "&Suggesties:",  // lsDlgSuggestions
        "&Ongedaan maken",  // lsDlgUndo
        "O&pties...",  // lsDlgOptions
        "&Alles negeren",  // lsDlgIgnoreAll
        "&Negeren",  // lsDlgIgnore
        "A&lles wijzigen",  // lsDlgChangeAll
        "&Wijzigen",  // lsDlgChange
        "&Toevoegen",  // lsDlgAdd
        "Auto&Correctie",  // lsDlgAutoCorrect
        "&Help",  // lsDlgHelp
        "Annuleren",  // lsDlgCancel
        "Standaardwaarden herstellen",  // lsDlgResetDefaults
        " O&pties: ",  // lsDlgOptionsLabel
        " &Woordenboeken: ",  // lsDlgDictionariesLabel
        "Naam",  // lsDlgName
        "Bestandsnaam",  // lsDlgFilename
        "&Aangepast woordenboek:",  // lsDlgCustomDictionary
        "&Woordenboeken ...",  // lsDlgDictionaries
        "Woordenboeken zoeken...",  // lsDlgBrowseForMain
        "Kies de map met woordenboeken",  // lsDlgBrowseForMainTitle
        " Aangepaste woordenboeken: ",  // lsDlgCustomDictionaries
        "&Bewerken",  // lsDlgEdit
        "&Verwijderen",  // lsDlgDelete
        "&Nieuw",  // lsDlgNew
        "&OK",  // lsDlgOK
        "&Geef de naam van het nieuwe aangepaste woordenboek op:",  // lsDlgNewCustom
        "Toegevoegd&e woorden",  // lsDlgAddedWords
        "Deze woorden worden tijdens een spellingcontrole als juist beschouwd.",  // lsDlgAddedWordsExplanation
        "Dit woord &negeren:",  // lsDlgIgnoreThisWord
        "A&utoCorrectie-paren",  // lsDlgAutoCorrectPairs
        // lsDlgAutoCorrectPairsExplanation
        "Deze woorden worden automatisch verbeterd als ze tijdens een spellingcontrole worden aangetroffen.",
        "&Vervangen:",  // lsDlgReplace
        "&Door:",  // lsDlgWith
        "Uitge&sloten woorden",  // lsDlgExcludedWords
        "Deze woorden worden tijdens een spellingcontrole altijd als onjuist beschouwd.",  // lsDlgExcludedWordsExplanation
        "Dit woord &uitsluiten:",  // lsDlgExcludeThisWord
        "De spellingcontrole is voltooid.",  // lsEndMessage
        "Gecontroleerde woorden:",  // lsWordsChecked
        "De selectie is gecontroleerd.  Wilt u de rest van het document controleren?",  // lsEndSelectionMessage
        "(geen suggesties)",  // lsMnNoSuggestions
        "&Negeren",  // lsMnIgnore
        "&Alles negeren",  // lsMnIgnoreAll
        "&Toevoegen",  // lsMnAdd
        "A&lles wijzigen",  // lsMnChangeAll
        "Auto&Correctie",  // lsMnAutoCorrect
        "&Spellingcontrole ...",  // lsMnSpelling
    }},
    // Danish
    {{
        "Kontroller stavning under indtastning",  // lsLiveSpelling
        "Ret stavefejl under indtastning",  // lsLiveCorrect
        "Ignorer ord med &STORE BOGSTAVER",  // lsIgnoreUpcase
        "Ignorer ord, der indeholder tal",  // lsIgnoreNumbers
        "Ignorer opmærkningssprog (&HTML, XML osv.)",  // lsHTML
        "Ignorer internetadresser",  // lsInternet
        "Ignorer citerede linjer",  // lsQuoted
        "Ignorer forkortelser",  // lsAbbreviations
        "Foreslå kun fra hovedordbøger",  // lsPrimaryOnly
        "Spørg ved gentaget ord",  // lsRepeated
        "Ret automatisk DObbelte store forbogstaver",  // lsDUalCaps
        "Bekræftelse:",  // lsConfirmation
        "Vil du slette denne brugerordbog?",  // lsRemoveCustomDict
        "(Ignorer alle / Ret alle)",  // lsIgnoreAllChangeAll
        "Stavekontrol",  // lsSpelling
        "Indstillinger for stavekontrol",  // lsSpellingOptions
        "Ordbøger",  // lsDictionaries
        "Ord tilføjet med Ignorer alle / Ret alle",  // lsIgnoreAllChangeAllTitle
        "Ny brugerordbog",  // lsNewCustomTitle
        "Ikke fundet:",  // lsDlgNotFound
        "Gentaget ord:",  // lsDlgRepeatedWord
        "&Erstat med:",  // lsDlgReplaceWith
        "&Forslag:",  // lsDlgSuggestions
        "Fortr&yd",  // lsDlgUndo
        "In&dstillinger...",  // lsDlgOptions
        "&Ignorer alle",  // lsDlgIgnoreAll
        "I&gnorer",  // lsDlgIgnore
        "Re&t alle",  // lsDlgChangeAll
        "&Ret",  // lsDlgChange
        "Ti&lføj",  // lsDlgAdd
        "&Autokorrektur",  // lsDlgAutoCorrect
        "&Hjælp",  // lsDlgHelp
        "Annuller",  // lsDlgCancel
        "Gendan standard",  // lsDlgResetDefaults
        " I&ndstillinger: ",  // lsDlgOptionsLabel
        " &Ordbøger: ",  // lsDlgDictionariesLabel
        "Navn",  // lsDlgName
        "Filnavn",  // lsDlgFilename
        "&Brugerordbog:",  // lsDlgCustomDictionary
        "O&rdbøger ...",  // lsDlgDictionaries
        "Find ordbøger...",  // lsDlgBrowseForMain
        "Vælg mappen med ordbøgerne",  // lsDlgBrowseForMainTitle
        " Brugerordbøger: ",  // lsDlgCustomDictionaries
        "R&ediger",  // lsDlgEdit
        "&Slet",  // lsDlgDelete
        "&Ny",  // lsDlgNew
        "&OK",  // lsDlgOK
        "&Angiv navnet på den nye brugerordbog:",  // lsDlgNewCustom
        "Tilføj&ede ord",  // lsDlgAddedWords
        "Disse ord betragtes som korrekte under en stavekontrol.",  // lsDlgAddedWordsExplanation
        "&Ignorer dette ord:",  // lsDlgIgnoreThisWord
        "A&utokorrekturpar",  // lsDlgAutoCorrectPairs
        "Disse ord rettes automatisk, når de forekommer under en stavekontrol.",  // lsDlgAutoCorrectPairsExplanation
        "&Erstat:",  // lsDlgReplace
        "&Med:",  // lsDlgWith
        "Ude&lukkede ord",  // lsDlgExcludedWords
        "Disse ord betragtes altid som forkerte under en stavekontrol.",  // lsDlgExcludedWordsExplanation
        "&Udeluk dette ord:",  // lsDlgExcludeThisWord
        "Stavekontrollen er fuldført.",  // lsEndMessage
        "Kontrollerede ord:",  // lsWordsChecked
        "Markeringen er kontrolleret.  Vil du kontrollere resten af dokumentet?",  // lsEndSelectionMessage
        "(ingen forslag)",  // lsMnNoSuggestions
        "I&gnorer",  // lsMnIgnore
        "&Ignorer alle",  // lsMnIgnoreAll
        "Ti&lføj",  // lsMnAdd
        "Re&t alle",  // lsMnChangeAll
        "A&utokorrektur",  // lsMnAutoCorrect
        "&Stavekontrol ...",  // lsMnSpelling
    }},
    // Polish
    {{
        "Sprawdzaj pisownię podczas pisania",  // lsLiveSpelling
        "Poprawiaj błędy pisowni podczas pisania",  // lsLiveCorrect
        "Pomijaj wyrazy pisane &WIELKIMI LITERAMI",  // lsIgnoreUpcase
        "Pomijaj wyrazy zawierające cyfry",  // lsIgnoreNumbers
        "Pomijaj języki znaczników (&HTML, XML itp.)",  // lsHTML
        "Pomijaj adresy internetowe",  // lsInternet
        "Pomijaj wiersze cytatów",  // lsQuoted
        "Pomijaj skróty",  // lsAbbreviations
        "Proponuj tylko ze słowników głównych",  // lsPrimaryOnly
        "Pytaj o powtórzone wyrazy",  // lsRepeated
        "Automatycznie poprawiaj DWie wielkie litery na początku wyrazu",  // lsDUalCaps
        "Potwierdzenie:",  // lsConfirmation
        "Usunąć ten słownik niestandardowy?",  // lsRemoveCustomDict
        "(Pomiń wszystkie / Zmień wszystkie)",  // lsIgnoreAllChangeAll
        "Pisownia",  // lsSpelling
        "Opcje pisowni",  // lsSpellingOptions
        "Słowniki",  // lsDictionaries
        "Wyrazy dodane poleceniami Pomiń wszystkie / Zmień wszystkie",  // lsIgnoreAllChangeAllTitle
        "Nowy słownik niestandardowy",  // lsNewCustomTitle
        "Brak w słowniku:",  // lsDlgNotFound
        "Powtórzony wyraz:",  // lsDlgRepeatedWord
        "&Zamień na:",  // lsDlgReplaceWith
        "&Sugestie:",  // lsDlgSuggestions
        "&Cofnij",  // lsDlgUndo
        "&Opcje...",  // lsDlgOptions
        "Pomiń &wszystkie",  // lsDlgIgnoreAll
        "&Pomiń",  // lsDlgIgnore
        "Zmień wszys&tkie",  // lsDlgChangeAll
        "Zmi&eń",  // lsDlgChange
        "&Dodaj",  // lsDlgAdd
        "&Autokorekta",  // lsDlgAutoCorrect
        "Po&moc",  // lsDlgHelp
        "Anuluj",  // lsDlgCancel
        "Przywróć domyślne",  // lsDlgResetDefaults
        " O&pcje: ",  // lsDlgOptionsLabel
        " S&łowniki: ",  // lsDlgDictionariesLabel
        "Nazwa",  // lsDlgName
        "Nazwa pliku",  // lsDlgFilename
        "Słownik &niestandardowy:",  // lsDlgCustomDictionary
        "&Słowniki ...",  // lsDlgDictionaries
        "Znajdź słowniki...",  // lsDlgBrowseForMain
        "Wybierz folder zawierający słowniki",  // lsDlgBrowseForMainTitle
        " Słowniki niestandardowe: ",  // lsDlgCustomDictionaries
        "&Edytuj",  // lsDlgEdit
        "&Usuń",  // lsDlgDelete
        "&Nowy",  // lsDlgNew
        "&OK",  // lsDlgOK
        "&Wprowadź nazwę nowego słownika niestandardowego:",  // lsDlgNewCustom
        "&Dodane wyrazy",  // lsDlgAddedWords
        "Te wyrazy będą uznawane za poprawne podczas sprawdzania pisowni.",  // lsDlgAddedWordsExplanation
        "&Pomijaj ten wyraz:",  // lsDlgIgnoreThisWord
        "Pary a&utokorekty",  // lsDlgAutoCorrectPairs
        "Te wyrazy będą automatycznie poprawiane, gdy wystąpią podczas sprawdzania pisowni.",  // lsDlgAutoCorrectPairsExplanation
        "&Zamień:",  // lsDlgReplace
        "&Na:",  // lsDlgWith
        "&Wykluczone wyrazy",  // lsDlgExcludedWords
        "Te wyrazy będą zawsze uznawane za błędne podczas sprawdzania pisowni.",  // lsDlgExcludedWordsExplanation
        "&Wyklucz ten wyraz:",  // lsDlgExcludeThisWord
        "Sprawdzanie pisowni zostało zakończone.",  // lsEndMessage
        "Sprawdzone wyrazy:",  // lsWordsChecked
        "Zaznaczenie zostało sprawdzone.  Czy chcesz sprawdzić pozostałą część dokumentu?",  // lsEndSelectionMessage
        "(brak sugestii)",  // lsMnNoSuggestions
        "&Pomiń",  // lsMnIgnore
        "Pomiń &wszystkie",  // lsMnIgnoreAll
        "&Dodaj",  // lsMnAdd
        "Zmień wszys&tkie",  // lsMnChangeAll
        "&Autokorekta",  // lsMnAutoCorrect
        "P&isownia ...",  // lsMnSpelling
    }},
    // NorwegianBok
    {{
        "Kontroller stavemåten mens du skriver",  // lsLiveSpelling
        "Rett stavefeil mens du skriver",  // lsLiveCorrect
        "Ignorer ord med &STORE BOKSTAVER",  // lsIgnoreUpcase
        "Ignorer ord som inneholder tall",  // lsIgnoreNumbers
        "Ignorer markeringsspråk (&HTML, XML osv.)",  // lsHTML
        "Ignorer Internett-adresser",  // lsInternet
        "Ignorer siterte linjer",  // lsQuoted
        "Ignorer forkortelser",  // lsAbbreviations
        "Foreslå bare fra hovedordlister",  // lsPrimaryOnly
        "Spør ved gjentatt ord",  // lsRepeated
        "Rett automatisk DObbel stor forbokstav",  // lsDUalCaps
        "Bekreftelse:",  // lsConfirmation
        "Vil du slette denne egendefinerte ordlisten?",  // lsRemoveCustomDict
        "(Ignorer alle / Endre alle)",  // lsIgnoreAllChangeAll
        "Stavekontroll",  // lsSpelling
        "Alternativer for stavekontroll",  // lsSpellingOptions
        "Ordlister",  // lsDictionaries
        "Ord lagt til med Ignorer alle / Endre alle",  // lsIgnoreAllChangeAllTitle
        "Ny egendefinert ordliste",  // lsNewCustomTitle
        "Ikke funnet:",  // lsDlgNotFound
        "Gjentatt ord:",  // lsDlgRepeatedWord
        "&Erstatt med:",  // lsDlgReplaceWith
        "&Forslag:",  // lsDlgSuggestions
        "&Angre",  // lsDlgUndo
        "Alte&rnativer...",  // lsDlgOptions
        "&Ignorer alle",  // lsDlgIgnoreAll
        "I&gnorer",  // lsDlgIgnore
        "E&ndre alle",  // lsDlgChangeAll
        "En&dre",  // lsDlgChange
        "&Legg til",  // lsDlgAdd
        "A&utokorrektur",  // lsDlgAutoCorrect
        "&Hjelp",  // lsDlgHelp
        "Avbryt",  // lsDlgCancel
        "Gjenopprett standard",  // lsDlgResetDefaults
        " Alterna&tiver: ",  // lsDlgOptionsLabel
        " &Ordlister: ",  // lsDlgDictionariesLabel
        "Navn",  // lsDlgName
        "Filnavn",  // lsDlgFilename
        "&Egendefinert ordliste:",  // lsDlgCustomDictionary
        "O&rdlister ...",  // lsDlgDictionaries
        "Finn ordlister...",  // lsDlgBrowseForMain
        "Velg mappen som inneholder ordlistene",  // lsDlgBrowseForMainTitle
        " Egendefinerte ordlister: ",  // lsDlgCustomDictionaries
        "R&ediger",  // lsDlgEdit
        "&Slett",  // lsDlgDelete
        "&Ny",  // lsDlgNew
        "&OK",  // lsDlgOK
        "&Skriv inn navnet på den nye egendefinerte ordlisten:",  // lsDlgNewCustom
        "&Tillagte ord",  // lsDlgAddedWords
        "Disse ordene blir regnet som riktige under stavekontrollen.",  // lsDlgAddedWordsExplanation
        "&Ignorer dette ordet:",  // lsDlgIgnoreThisWord
        "A&utokorrekturpar",  // lsDlgAutoCorrectPairs
        "Disse ordene blir rettet automatisk når de forekommer under stavekontrollen.",  // lsDlgAutoCorrectPairsExplanation
        "&Erstatt:",  // lsDlgReplace
        "&Med:",  // lsDlgWith
        "Ute&latte ord",  // lsDlgExcludedWords
        "Disse ordene blir alltid regnet som feil under stavekontrollen.",  // lsDlgExcludedWordsExplanation
        "&Utelat dette ordet:",  // lsDlgExcludeThisWord
        "Stavekontrollen er fullført.",  // lsEndMessage
        "Kontrollerte ord:",  // lsWordsChecked
        "Merket område er kontrollert.  Vil du kontrollere resten av dokumentet?",  // lsEndSelectionMessage
        "(ingen forslag)",  // lsMnNoSuggestions
        "I&gnorer",  // lsMnIgnore
        "&Ignorer alle",  // lsMnIgnoreAll
        "&Legg til",  // lsMnAdd
        "E&ndre alle",  // lsMnChangeAll
        "A&utokorrektur",  // lsMnAutoCorrect
        "&Stavekontroll ...",  // lsMnSpelling
    }},
    // French
    {{
        "Vérifier l'orthographe pendant la frappe",  // lsLiveSpelling
        "Corriger les fautes d'orthographe pendant la frappe",  // lsLiveCorrect
        "Ignorer les mots en &MAJUSCULES",  // lsIgnoreUpcase
        "Ignorer les mots contenant des chiffres",  // lsIgnoreNumbers
        "Ignorer les langages de balisage (&HTML, XML, etc.)",  // lsHTML
        "Ignorer les adresses Internet",  // lsInternet
        "Ignorer les lignes citées",  // lsQuoted
        "Ignorer les abréviations",  // lsAbbreviations
        "Suggérer à partir des dictionnaires principaux uniquement",  // lsPrimaryOnly
        "Signaler les mots répétés",  // lsRepeated
        "Corriger automatiquement les DEux majuscules en début de mot",  // lsDUalCaps
        "Confirmation :",  // lsConfirmation
        "Supprimer ce dictionnaire personnel ?",  // lsRemoveCustomDict
        "(Ignorer tout / Remplacer tout)",  // lsIgnoreAllChangeAll
        "Orthographe",  // lsSpelling
        "Options d'orthographe",  // lsSpellingOptions
        "Dictionnaires",  // lsDictionaries
        "Mots ajoutés par Ignorer tout / Remplacer tout",  // lsIgnoreAllChangeAllTitle
        "Nouveau dictionnaire personnel",  // lsNewCustomTitle
        "Absent du dictionnaire :",  // lsDlgNotFound
        "Mot répété :",  // lsDlgRepeatedWord
        "&Remplacer par :",  // lsDlgReplaceWith
        "&Suggestions :",  // lsDlgSuggestions
        "&Défaire",  // lsDlgUndo
        "&Options...",  // lsDlgOptions
        "&Ignorer tout",  // lsDlgIgnoreAll
        "I&gnorer",  // lsDlgIgnore
        "Rem&placer tout",  // lsDlgChangeAll
        "Rempla&cer",  // lsDlgChange
        "Ajou&ter",  // lsDlgAdd
        "Correction a&uto",  // lsDlgAutoCorrect
        "&Aide",  // lsDlgHelp
        "Annuler",  // lsDlgCancel
        "Rétablir les valeurs par défaut",  // lsDlgResetDefaults
        " O&ptions : ",  // lsDlgOptionsLabel
        " D&ictionnaires : ",  // lsDlgDictionariesLabel
        "Nom",  // lsDlgName
        "Nom du fichier",  // lsDlgFilename
        "Dictionnaire &personnel :",  // lsDlgCustomDictionary
        "&Dictionnaires ...",  // lsDlgDictionaries
        "Rechercher des dictionnaires...",  // lsDlgBrowseForMain
        "Choisir le dossier contenant les dictionnaires",  // lsDlgBrowseForMainTitle
        " Dictionnaires personnels : ",  // lsDlgCustomDictionaries
        "&Modifier",  // lsDlgEdit
        "&Supprimer",  // lsDlgDelete
        "&Nouveau",  // lsDlgNew
        "&OK",  // lsDlgOK
        "&Entrez le nom du nouveau dictionnaire personnel :",  // lsDlgNewCustom
        "Mots ajout&és",  // lsDlgAddedWords
        "Ces mots seront considérés comme corrects lors de la vérification orthographique.",  // lsDlgAddedWordsExplanation
        "&Ignorer ce mot :",  // lsDlgIgnoreThisWord
        "Paires de correction a&utomatique",  // lsDlgAutoCorrectPairs
        // lsDlgAutoCorrectPairsExplanation
        "Ces mots seront corrigés automatiquement lorsqu'ils seront rencontrés lors de la vérification orthographique.",
        "&Remplacer :",  // lsDlgReplace
        "P&ar :",  // lsDlgWith
        "Mots e&xclus",  // lsDlgExcludedWords
        // lsDlgExcludedWordsExplanation
        "Ces mots seront toujours considérés comme incorrects lors de la vérification orthographique.",
        "E&xclure ce mot :",  // lsDlgExcludeThisWord
        "La vérification orthographique est terminée.",  // lsEndMessage
        "Mots vérifiés :",  // lsWordsChecked
        "La sélection a été vérifiée.  Voulez-vous vérifier le reste du document ?",  // lsEndSelectionMessage
        "(aucune suggestion)",  // lsMnNoSuggestions
        "I&gnorer",  // lsMnIgnore
        "&Ignorer tout",  // lsMnIgnoreAll
        "Ajou&ter",  // lsMnAdd
        "Rem&placer tout",  // lsMnChangeAll
        "Correction a&uto",  // lsMnAutoCorrect
        "&Orthographe ...",  // lsMnSpelling
    }},
    // Italian
    {{
        "Controlla l'ortografia durante la digitazione",  // lsLiveSpelling
        "Correggi gli errori di ortografia durante la digitazione",  // lsLiveCorrect
        "Ignora le parole in &MAIUSCOLO",  // lsIgnoreUpcase
        "Ignora le parole che contengono numeri",  // lsIgnoreNumbers
        "Ignora i linguaggi di marcatura (&HTML, XML ecc.)",  // lsHTML
        "Ignora gli indirizzi Internet",  // lsInternet
        "Ignora le righe citate",  // lsQuoted
        "Ignora le abbreviazioni",  // lsAbbreviations
        "Suggerisci solo dai dizionari principali",  // lsPrimaryOnly
        "Segnala le parole ripetute",  // lsRepeated
        "Correggi automaticamente DUe maiuscole iniziali",  // lsDUalCaps
        "Conferma:",  // lsConfirmation
        "Eliminare questo dizionario personalizzato?",  // lsRemoveCustomDict
        "(Ignora tutto / Cambia tutto)",  // lsIgnoreAllChangeAll
        "Ortografia",  // lsSpelling
        "Opzioni ortografia",  // lsSpellingOptions
        "Dizionari",  // lsDictionaries
        "Parole aggiunte con Ignora tutto / Cambia tutto",  // lsIgnoreAllChangeAllTitle
        "Nuovo dizionario personalizzato",  // lsNewCustomTitle
        "Non trovata:",  // lsDlgNotFound
        "Parola ripetuta:",  // lsDlgRepeatedWord
        "&Sostituisci con:",  // lsDlgReplaceWith
        "S&uggerimenti:",  // lsDlgSuggestions
        "Annulla &modifica",  // lsDlgUndo
        "&Opzioni...",  // lsDlgOptions
        "&Ignora tutto",  // lsDlgIgnoreAll
        "I&gnora",  // lsDlgIgnore
        "Cam&bia tutto",  // lsDlgChangeAll
        "&Cambia",  // lsDlgChange
        "&Aggiungi",  // lsDlgAdd
        "Correzione au&tomatica",  // lsDlgAutoCorrect
        "Gui&da",  // lsDlgHelp
        "Annulla",  // lsDlgCancel
        "Ripristina predefiniti",  // lsDlgResetDefaults
        " O&pzioni: ",  // lsDlgOptionsLabel
        " D&izionari: ",  // lsDlgDictionariesLabel
        "Nome",  // lsDlgName
        "Nome file",  // lsDlgFilename
        "Dizionario &personalizzato:",  // lsDlgCustomDictionary
        "&Dizionari ...",  // lsDlgDictionaries
        "Trova dizionari...",  // lsDlgBrowseForMain
        "Scegli la cartella che contiene i dizionari",  // lsDlgBrowseForMainTitle
        " Dizionari personalizzati: ",  // lsDlgCustomDictionaries
        "&Modifica",  // lsDlgEdit
        "&Elimina",  // lsDlgDelete
        "&Nuovo",  // lsDlgNew
        "&OK",  // lsDlgOK
        "&Immettere il nome del nuovo dizionario personalizzato:",  // lsDlgNewCustom
        "Parole aggiu&nte",  // lsDlgAddedWords
        "Queste parole saranno considerate corrette durante il controllo ortografico.",  // lsDlgAddedWordsExplanation
        "&Ignora questa parola:",  // lsDlgIgnoreThisWord
        "Coppie di correzione a&utomatica",  // lsDlgAutoCorrectPairs
        // lsDlgAutoCorrectPairsExplanation
        "Queste parole saranno corrette automaticamente quando incontrate durante il controllo ortografico.",
        "&Sostituisci:",  // lsDlgReplace
        "&Con:",  // lsDlgWith
        "Parole &escluse",  // lsDlgExcludedWords
        "Queste parole saranno sempre considerate errate durante il controllo ortografico.",  // lsDlgExcludedWordsExplanation
        "E&scludi questa parola:",  // lsDlgExcludeThisWord
        "Il controllo ortografico è completato.",  // lsEndMessage
        "Parole controllate:",  // lsWordsChecked
        "La selezione è stata controllata.  Controllare il resto del documento?",  // lsEndSelectionMessage
        "(nessun suggerimento)",  // lsMnNoSuggestions
        "I&gnora",  // lsMnIgnore
        "&Ignora tutto",  // lsMnIgnoreAll
        "&Aggiungi",  // lsMnAdd
        "Cam&bia tutto",  // lsMnChangeAll
        "Correzione au&tomatica",  // lsMnAutoCorrect
        "&Ortografia ...",  // lsMnSpelling
    }},
}};

}  // namespace

std::string_view SpellLanguageText(int id, int language) {
  if (id < 0 || id >= SpellLanguageStringCount || language < 0 || language >= SpellLanguageCount) return {};
  return Texts[static_cast<size_t>(language)][static_cast<size_t>(id)];
}

std::string_view SpellLanguageName(int language) {
  static constexpr std::string_view Names[SpellLanguageCount] = {
      "English", "Svenska", "Português (Brasil)", "Afrikaans", "Deutsch", "Español", "Русский",
      "Čeština", "Nederlands", "Dansk", "Polski", "Norsk (bokmål)", "Français", "Italiano"};
  if (language < 0 || language >= SpellLanguageCount) return {};
  return Names[static_cast<size_t>(language)];
}

std::string SpellUiText(TSpellLanguageString id, TSpellLanguageType language, const TGetStringHook& hook) {
  std::string text(SpellLanguageText(id, language));
  if (hook) hook(id, text);
  return text;
}

}  // namespace spell
