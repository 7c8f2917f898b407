-- The working base, C3.2.mdb.
-- The program replaces the NOCASE collation with Russian dictionary order, so no name may be indexed:
-- other tools would find such an index out of order.

-- Ready products and own dishes.
CREATE TABLE Food1 (
    Name TEXT COLLATE NOCASE,
    WH1 REAL, FAT1 REAL, UG1 REAL,  -- protein, fat, carbohydrate: grams per 100 g
    IND REAL,                       -- glycaemic index
    WH REAL, FAT REAL, UG REAL, KAL REAL,
    IE REAL,                        -- volume coefficient of an own dish
    COD INTEGER,                    -- 1 favourite, 2 other
    "25" REAL, "50" REAL, "75" REAL, "100" REAL, "125" REAL, "150" REAL,
    F INTEGER,                      -- 1 ready product, 2 own dish
    C1 INTEGER,                     -- category, 1 to 11
    id INTEGER PRIMARY KEY AUTOINCREMENT
);

-- The calculation table: the meal being dosed.
CREATE TABLE Food2 (
    Name TEXT,
    K REAL, D REAL, KAL1 REAL,      -- grams, dose and kilocalories of the portion
    WH REAL, FAT REAL, UG REAL,     -- per 100 g
    KAL REAL,                       -- glycaemic index
    IE REAL,
    F REAL, C1 REAL,                -- fast and slow carbohydrate of the portion
    WH2 REAL, FAT2 REAL, UG2 REAL,  -- grams in the portion
    id INTEGER PRIMARY KEY AUTOINCREMENT
);

-- The coefficients record.
CREATE TABLE Food3 (
    K1 REAL,  -- insulin units per bread unit
    K2 REAL,  -- insulin units per 100 kcal of protein and fat
    K3 REAL,  -- mmol/l of blood sugar lowered by one unit
    K4 REAL,  -- glycaemic index of a product entered without one
    id INTEGER PRIMARY KEY AUTOINCREMENT
);

-- The virtual pot: the dish being composed.
CREATE TABLE Food4 (
    Name1 TEXT, Name TEXT,       -- the dish and the component
    K REAL,                      -- grams
    D REAL, KAL1 REAL,
    WH REAL, FAT REAL, UG REAL,  -- per 100 g
    KAL REAL,
    IE REAL,                     -- glycaemic index
    F REAL, C1 REAL,
    id INTEGER PRIMARY KEY AUTOINCREMENT
);

-- Compositions of the own dishes, tied to them by Name1 alone. The fields are those of the pot.
CREATE TABLE Food5 (
    Name1 TEXT, Name TEXT, K REAL, WH REAL, FAT REAL, UG REAL, IE REAL,
    id INTEGER PRIMARY KEY AUTOINCREMENT
);

-- Holds nothing, but the dish window opens it.
CREATE TABLE Name (
    Name TEXT,
    id INTEGER PRIMARY KEY AUTOINCREMENT
);

-- K1, K2 and K3 are personal: nobody is dosed from another person's coefficients.
INSERT INTO Food3 (K4) VALUES (50);

.import --csv --schema temp foods.csv foods
INSERT INTO Food1 (Name, WH1, FAT1, UG1, IND, COD, F, C1)
SELECT name, protein, fat, carbohydrate, coalesce(nullif(gi, ''), (SELECT K4 FROM Food3)), favourite, 1, category
FROM foods ORDER BY rowid;
