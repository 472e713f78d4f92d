#!/usr/bin/env python3
"""Derives the long word list from the EFF large word list and two dictionaries.

The long list holds every EFF word, six mixed-case product names with their
lower-case twins, a few fixed words, and enough further words, taken from
Debian's American and British English dictionaries (wamerican, wbritish), to
reach 23378 entries with exact counts per length. Only words that both
dictionaries know are taken; capitalised entries (proper names), words with
apostrophes (possessives) or accents, abbreviations, Roman numerals and a
blocklist of vulgar and offensive words are left out. The words are picked
evenly over each length's sorted candidates, so they spread over the whole
alphabet.

The run is deterministic: the same inputs give the same output, byte for
byte. Every property that the program relies on is checked before anything
is written; a failed check writes nothing and exits with status 1.

Usage:
    make_long_word_list.py [--american FILE] [--british FILE] [--eff FILE]
                           [--output FILE]

The defaults are the dictionaries in /usr/share/dict and the committed files
beside this script's folder.
"""

import argparse
import re
import sys
from collections import Counter
from pathlib import Path

DATA = Path(__file__).resolve().parent.parent / "data"

TOTAL = 23378
# Entries per length, over the whole list.
LENGTHS = {3: 82, 4: 2051, 5: 3184, 6: 4757, 7: 5757, 8: 5990, 9: 1557}
# Entries per length among those that are not EFF words.
OTHER_LENGTHS = {4: 1584, 5: 2256, 6: 3385, 7: 4166, 8: 4211}

FIRST, LAST = "aardvark", "zymurgy"
MIXED_CASE = ["eBay", "eMusic", "iPad", "iPhone", "iPod", "iTunes"]
HYPHENATED = ["drop-down", "felt-tip", "t-shirt", "yo-yo"]
# Each entry with a capital or a hyphen, and the word that must stand right
# before it: the pairs that a plain byte comparison sees reversed.
REVERSED_PAIRS = [
    ("dropbox", "drop-down"),
    ("ebay", "eBay"),
    ("emulsion", "eMusic"),
    ("ipad", "iPad"),
    ("iphone", "iPhone"),
    ("ipod", "iPod"),
    ("itunes", "iTunes"),
    ("tsarist", "t-shirt"),
    ("yoyo", "yo-yo"),
]
# Words that the list must hold besides the EFF words, whether or not the
# dictionaries know them: its two ends, the mixed-case entries and the words
# that stand before two of the special entries.
FIXED_WORDS = [FIRST, LAST, "emulsion", "tsarist"] + MIXED_CASE

# Abbreviations and other non-words that the dictionaries give in lower case.
ABBREVIATIONS = set(
    """
    abbr abbrev acct advt approx assn assoc asst atty avdp bldg blvd chem comm
    conj cont corp dded dept diff excl ftps gonk govt grep hing ibid illus incs
    lept masc misc mkay natl poss pres prof pron pwns ques recd rehi resp secy
    reorg sics subj tbsp tost trans tron ttys wkly xref yest boga fums
    """.split()
)

ROMAN_NUMERAL = re.compile(r"m{0,4}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})")

# Vulgar and offensive words. A word is left out when it holds one of
# BLOCKED_INFIXES anywhere, begins with one of BLOCKED_PREFIXES or is one of
# BLOCKED. Infixes and prefixes are only stems that occur in no harmless word
# (so "pimp" and "gyp" are listed by their forms, since "pimple" and "gypsum"
# are harmless, and "wank" is no prefix, since "swank" is).
BLOCKED_INFIXES = """
    fuck shit cunt whore porn faggot bitch bastard sexual orgasm dildo masturb
""".split()

BLOCKED_PREFIXES = """
    nigg fagg slut vagin penis clitor fellat cunnil sodom rapist paedophil
    pedophil pederast faec fecal feces excret boob harlot strumpet trollop
    pervert sadis masoch smut lewd lecher copulat fornicat prostitut brothel
    molest incest bestial phall sperm pubic pubes coit genital voyeur wetback
    gook redskin mulatt coolie redneck shyster retard spastic cretin imbecil
    moron idiot midget cripple queer lesbian lesbo bimbo flooz scumbag erotic
    nympho wank buttock schmuck shmuck cocksuck scrot testic gonad cuckold
    castrat circumcis transvestit hermaphrodit eunuch sleaz gigolo slattern
""".split()

BLOCKED = set(
    """
    sex sexed sexes sexier sexiest sexily sexiness sexing sexism sexist sexists
    sexless sexpot sexpots sexting sexy unisex asexual bisexual cybersex
    homosexual heterosexual transsexual
    anal anally anus anuses rectal rectally rectum rectums
    clit clits cum cums cumming semen nipple nipples tit tits titty titties
    orgy orgies orgiastic erection erections erectile
    nude nuder nudes nudest nudism nudist nudists nudity naked nakedly
    nakedness breast breasted breasts bosom bosoms bosomy unbosom unbosoms
    lust lusted lustful lustfully lustier lustiest lustily lusting lusts lusty
    horny hornier horniest horniness
    kink kinked kinkier kinkiest kinkily kinking kinks kinky
    fetish fetishes fetishism fetishist fetishists bondage
    fondle fondled fondles fondling grope groped groper gropes groping
    hump humped humping humps shag shagged shagging shags
    bonk bonks bonked bonking hooker hookers hooter hooters hussy hussies
    wench wenches pimp pimped pimping pimps foreskin foreplay
    stripper strippers striptease boner boners
    dick dicks dickhead dickheads cock cocks pussy pussies prick pricks
    muff muffs muffed muffing fanny fannies spunk spunkier spunkiest spunky
    willy willies pecker peckers knob knobs knobby knobbier knobbiest
    bugger buggers buggered buggering buggery bollocks bollix
    rape raped rapes raping rapine skank skanks slag slags tart tarts tarty
    milf nonce nonces tush tushes
    crap crapped crapper crappers crappier crappiest crapping crappy craps
    poop pooped pooping poops poopy poo poos turd turds
    fart farted farting farts piss pissed pisses pissing pisser pissoir
    pee peed peeing pees diarrhea diarrhoea puke puked pukes puking
    barf barfed barfing barfs snot snots snottier snottiest snotty
    booger boogers enema enemas bum bums bummed bumming bummer bummers bummest
    butt butts butted butting arse arses asses jackass jackasses dumbass
    damn damns damned damning damnable damnably damndest goddamn dammit
    hell hells hellhole hellholes douche douches douched douching twat twats
    tosser tossers wanker wankers wuss wusses git gits pillock pillocks
    snigger sniggers sniggered sniggering
    coon coons chink chinks chinked chinking squaw squaws
    gyp gyps gypped gypping gypsy gypsies gyppo
    welsh welshed welshes welshing welsher welshers
    welch welched welches welching welcher welchers
    honky honkies honkey honkeys honkie hillbilly hillbillies
    spic spics spick spicks kike kikes dago dagos dagoes wop wops kraut krauts
    jap japs yid yids hebe hebes paki pakis wog wogs golliwog golliwogs
    darky darkie darkies sambo sambos pickaninny injun injuns halfbreed
    quadroon quadroons octoroon octoroons limey limeys pommy pommie papist
    papists popish
    spaz spazzes gimp gimps gimpy psycho psychos loony loonies loonier
    nutter nutters mongoloid mongoloids
    fag fags fagged fagging dyke dykes dyked homo homos poof poofs poofter
    poofters pooftah ponce ponces bender benders sissy sissies tranny trannies
    gay gays gayer gayest gayly gayness gayety
    lynch lynched lynches lynching lynchings
    scag scags shat hick hicks dike dikes wee wees weeing hag hags gringo
    gringos dink dinks pussier pusses pussycat pussycats vibrator vibrators
    panty panties pantie spank spanked spanking spankings spanks tampon tampons
    ballsy bareback weenie weenies dickey dickeys dickie dickies wiener wieners
    """.split()
)


def fail(message):
    print("make_long_word_list: " + message, file=sys.stderr)
    sys.exit(1)


def key(word):
    """The order key: hyphens deleted, capitals folded."""
    return word.replace("-", "").lower()


def order(word):
    """Sort by key; of two equal keys the plain word (no capital, no hyphen)
    comes first."""
    return (key(word), word != word.lower() or "-" in word)


def blocked(word):
    return (
        word in BLOCKED
        or any(word.startswith(p) for p in BLOCKED_PREFIXES)
        or any(i in word for i in BLOCKED_INFIXES)
    )


def read_words(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f if line.strip()]


def forbidden_ranges():
    """Key ranges in which no further word may stand, so that each entry with
    a capital or a hyphen has the neighbour before it that the list needs."""
    ranges = []
    designated = {later: earlier for earlier, later in REVERSED_PAIRS}
    for special in HYPHENATED + MIXED_CASE:
        if special in designated:
            # Nothing may come between the fixed earlier word and the entry.
            ranges.append((key(designated[special]), key(special)))
        else:
            # Whatever stands before the entry must also be smaller byte for
            # byte: a word between the entry and its key in byte order would
            # stand before it and compare greater.
            ranges.append((special, key(special)))
    return ranges


def in_ranges(word, ranges):
    return any(low < word < high for low, high in ranges)


def candidates(american, british, eff, ranges):
    """Words both dictionaries know, in lower case, of the lengths wanted,
    that are not EFF words, not fixed words and not left out for any reason."""
    known = set(american) & set(british)
    # A word whose key equals that of an entry with a capital or a hyphen
    # would make a pair that compares equal.
    taken = set(eff) | set(FIXED_WORDS) | {key(w) for w in FIXED_WORDS + HYPHENATED}
    pool = {}
    for word in sorted(known):
        if not re.fullmatch(r"[a-z]+", word) or len(word) not in OTHER_LENGTHS:
            continue
        if word in taken or word in ABBREVIATIONS or ROMAN_NUMERAL.fullmatch(word):
            continue
        if blocked(word) or in_ranges(word, ranges):
            continue
        if not FIRST < word < LAST:
            continue
        pool.setdefault(len(word), []).append(word)
    return pool


def spread(pool, count):
    """COUNT words of POOL (sorted), taken at evenly spaced positions."""
    if count > len(pool):
        fail("only %d candidates for %d words" % (len(pool), count))
    return [pool[(2 * i + 1) * len(pool) // (2 * count)] for i in range(count)]


def build(american, british, eff):
    ranges = forbidden_ranges()
    pool = candidates(american, british, eff, ranges)
    fixed = Counter(len(w) for w in FIXED_WORDS)
    chosen = []
    for length, count in sorted(OTHER_LENGTHS.items()):
        chosen += spread(pool.get(length, []), count - fixed[length])
    return sorted(set(eff) | set(FIXED_WORDS) | set(chosen), key=order)


def check(words, eff):
    """Every property of the long list; fails on the first that does not hold."""

    def need(condition, what):
        if not condition:
            fail("check failed: " + what)

    eff_set = set(eff)
    need(len(eff) == 7776 and eff == sorted(eff_set), "EFF list: 7776 words in byte order")
    need(len(words) == TOTAL, "count %d" % len(words))
    need(len(set(words)) == TOTAL, "no two entries equal")
    need(Counter(len(w) for w in words) == Counter(LENGTHS), "length table")
    for w in words:
        need(re.fullmatch(r"[a-z][a-zA-Z-]*[a-z]", w) is not None, "alphabet of " + w)
    need([w for w in words if "-" in w] == HYPHENATED, "hyphenated entries")
    for w in HYPHENATED:
        need(re.fullmatch(r"[a-z]+-[a-z]+", w) is not None, "one hyphen between letters: " + w)
    mixed = [w for w in words if w != w.lower()]
    need(mixed == MIXED_CASE, "mixed-case entries")
    for w in mixed:
        need(re.fullmatch(r"[ei][BMPT][a-z]{2,4}", w) is not None, "mixed-case shape: " + w)
    twins = {w.lower() for w in MIXED_CASE if w != "eMusic"} | {"yoyo"}
    need(twins <= set(words) and "emusic" not in words, "twins")
    keys = Counter(key(w) for w in words)
    equal = sorted(k for k, n in keys.items() if n > 1)
    need(equal == ["ebay", "ipad", "iphone", "ipod", "itunes", "yoyo"], "key-equal pairs")
    need(all(n <= 2 for n in keys.values()), "no key thrice")
    need(all(order(a) < order(b) for a, b in zip(words, words[1:])), "order rule")
    reversed_pairs = [(a, b) for a, b in zip(words, words[1:]) if a.encode() > b.encode()]
    need(reversed_pairs == REVERSED_PAIRS, "byte-reversed pairs: %s" % reversed_pairs)
    need(words[0] == FIRST and words[-1] == LAST, "ends")
    need(eff_set <= set(words), "every EFF word present")
    others = [w for w in words if w not in eff_set]
    need(Counter(len(w) for w in others) == Counter(OTHER_LENGTHS), "lengths of the others")
    need(all("-" not in w for w in others), "no hyphen among the others")
    need([w for w in others if w != w.lower()] == MIXED_CASE, "others in lower case")
    for w in others:
        need(not blocked(w.lower()), "blocked word " + w)
        need(w.lower() not in ABBREVIATIONS, "abbreviation " + w)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--american", default="/usr/share/dict/american-english")
    parser.add_argument("--british", default="/usr/share/dict/british-english")
    parser.add_argument("--eff", default=str(DATA / "eff_large_wordlist.txt"))
    parser.add_argument("--output", default=str(DATA / "long_word_list.txt"))
    args = parser.parse_args()

    eff = read_words(args.eff)
    words = build(read_words(args.american), read_words(args.british), eff)
    check(words, eff)
    with open(args.output, "w", encoding="ascii", newline="\n") as f:
        f.write("".join(w + "\n" for w in words))


if __name__ == "__main__":
    main()
