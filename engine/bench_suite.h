// The fixed positions of the engine's bench command (and of the search benchmark): openings, sharp
// middlegames and endgames, each searched from a fresh game object with the book off. The total of the
// search's moves over the suite is the search's signature: it changes only when the search does.
#pragma once

inline constexpr int kBenchDepth = 4;

inline constexpr const char* kBenchPositions[] = {
    // Openings
    "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w",
    "rnbakab1r/9/1c4nc1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR w",
    "r1bakabnr/9/2n4c1/p3p1p1p/2p6/P8/2P1P1P1P/1C2B4/9/RN1AKABNR b",
    "r3ka2r/4a4/b1n1b1n2/p3p3p/2p4c1/P5B1P/2P1P4/4C1N2/3N4R/1R1AKAB2 b",
    "rnbakab2/8r/1c4nc1/p1p5p/4p1P2/9/P1P1P3P/1C2B1C2/4A4/RNB1KA1NR b",
    "r1bakab1r/9/2n3nc1/p1p1p1p1p/9/8P/P1P1P1P2/1C1C2N2/1R7/R1BAKAB2 b",
    "r2akab2/4n2c1/b1n6/p1R1p1p2/2pr5/2P5p/P3P1P2/R1CC2N2/4A4/2B1KAB2 b",
    "1r1akab2/4n3r/2n1b2P1/2p1p4/p7p/2P6/Pc2P2cP/2N3CC1/R3N3R/2BAKAB2 b",
    "1r1akab2/4nC3/2n1b2P1/2p1p4/p7p/2PNP4/c2c4P/3N3C1/6R2/2BAKAB2 b",
    "rnbakabn1/9/1c6r/p3p1p1p/2p6/9/PCP1P1c1P/2N1B2C1/4AN3/R1BAK3R b",
    "rnbakabnr/7C1/9/p1p1p1p1p/1c7/9/P1P1P1c1P/1CN1B4/4A4/R3KABNR b",
    "1rbakab2/9/2nC2n2/p1p1p1p1p/1c2r4/P1P1C4/4P1c1P/2N1B4/4A3N/3RKAB1R b",
    "1nbak1bnr/4a4/r3c4/p1p1p1p1p/7c1/1CP6/P3P1P1P/2N4C1/9/R1BAKABNR b",
    "1nbak1br1/4a4/r3c3n/8p/p1c1p4/1C4B1P/P3P4/2N3C1N/4A4/R1B1KA2R b",
    "rnbakab2/8r/1c2c3n/pCp3p1p/4p2C1/4P4/P1P3P1P/2N1B4/9/R1BAKA1NR b",
    "rnba1kb2/4a4/1c2c3n/pCp3p2/4C4/9/P1P1R1P1N/2N1Br3/4A4/R1B1KA3 b",
    "1r1akabnr/3n5/b3c1c2/2p1p1pCp/9/R3P4/2P3P1P/1CN3N2/4A4/2B1KAB1R w",
    "4kabn1/3na4/b3c4/2p1p1p2/8P/3RP1c2/C1P2r2C/2N1B1N2/1r2A4/2B1KA1R1 w",
    "r1bak2nr/4a4/2n1b2c1/p3p2Cp/1cp3p2/P8/2P1P1P1P/1CN1B1N2/4A4/R1BAKR3 w",
    "1rbakabnr/9/2n1c4/1c2p1p1p/p1p6/P5B1P/2P1P1P2/2N3CC1/5N3/R1BAKA2R w",
    "4kabr1/4a4/b1n1c1n2/2c1p1p1p/C1p6/P1P3B1P/1R2P1P2/2C6/N1r1AN3/2BAK3R w",
    "r2akab1r/4n4/1cn1b3c/p1p1p2R1/6p1p/P4C3/2P1P1P1P/1C6N/9/RNBAKAB2 w",
    // Middlegames
    "2b1ka3/4a4/3rb1n2/p3p4/2pn1c2r/PR2P1B2/2P6/4CRN1B/3NA4/4KA3 b",
    "r2aka3/7c1/n3b3b/3r4p/p3p3P/9/P3PN3/1C2B1C2/4AN1c1/R1B1KA2R b",
    "3ak1b2/9/4b3r/p3n4/1cCn2p1p/P4p3/2p3P1P/4BR3/3NA1N2/1R1A1KB2 w",
    "2b1ka3/9/3ab1n2/p3p4/2Pn2c2/P3P1B2/9/1NC2RNrB/4A4/4KA3 b",
    "1C2kabC1/4ac3/9/4r3P/pn4b2/5rN2/P2NP4/4B4/9/1RB1KA1R1 b",
    "4kab2/4a4/2n1b4/9/p8/4N1r2/P3PC3/4B4/4A2cC/1RB1K2R1 b",
    "2baka3/9/2n4P1/1C7/4p1b1p/4cR3/8P/B1r1N4/4A4/3A1KB2 b",
    "2bak2n1/r3a4/4b4/p3N3p/3n2p2/2B1P3P/PRc6/4C4/4A4/2BAK4 b",
    "4kab2/4a4/4b4/2pRn3p/p3r4/1CP3p2/6c1P/6N2/4A4/4K1B1R b",
    "3ak1b2/4a4/b2r4n/4n3p/2c6/p3c1B1P/2C6/2N1B1C2/4A4/R3KA1N1 b",
    "1rb1kab2/R3a4/6n2/4p4/2p3p1P/2N1R4/C8/4B1N2/4A4/2BK1A3 w",
    "4kab2/4a3n/bRn6/4p1C2/C1p4R1/r7p/1r2PcP2/9/4AN3/2BAK4 w",
    "4k1b2/7C1/1R2b4/p2n4r/6p1p/P4p3/3p2P1c/1N2B4/4A1N2/3A1KB2 w",
    // Endgames
    "2b1kn3/4a4/4b4/p1P1p2C1/9/P3P4/2N5c/4Kn3/9/3A1A3 b",
    "2b1k4/3Pa4/4b1n2/p3p4/9/P3P4/5Cn2/8c/3N5/3AK4 b",
    "4ka3/4a4/2R6/4p4/9/2Br1p2p/P3Pc3/4C1N2/4A4/3CKA2r b",
    "3k1a3/4a4/8R/4C4/3N5/P1B3r1p/2c1p4/9/4A4/4KA3 b",
    "3a1k3/4a4/4b2r1/4P3P/6b2/2p6/P8/2C1B4/4A4/3AK1R2 b",
    "4k1b2/4a4/4b4/pr4p2/3n5/PcP3P2/9/1R2B3N/4A4/2B1KA3 b",
    "3rkab2/5R3/R3Ca3/4p4/8P/9/9/3pB1N2/4A4/2B1KA3 w",
    "2ba1k3/r3a4/4bcr1P/8p/P4R3/2R6/8P/4C4/4A4/2B1K4 w",
    "3a1k3/4a1P2/4b4/9/2b6/9/1n7/3A5/4A4/3K2B2 b",
    "3k5/9/9/9/9/9/9/9/4A4/3AK1R2 w",
    "4k4/9/9/9/9/9/4p4/9/9/3K5 w",
    "3ak4/4a4/9/9/4P4/9/9/2N6/9/4K4 w",
    "2bak4/4a4/4b4/9/9/6C2/9/4B4/4A4/3AK4 w",
    "4k4/9/3a5/9/2p6/6N2/9/9/4A4/3K1A3 b",
};
