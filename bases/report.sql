-- The report base, Report.mdb.

-- Grams of carbohydrate in one bread unit.
CREATE TABLE XE (
    XE REAL,
    id INTEGER PRIMARY KEY AUTOINCREMENT
);

-- The last printed menu: its products, then its summary rows.
CREATE TABLE Menu1 (
    Name TEXT,
    KOL REAL, DOZA REAL, KKAL REAL,  -- grams, dose and kilocalories of a product
    ITOGO TEXT,                      -- a summary value, as its box showed it
    id INTEGER PRIMARY KEY AUTOINCREMENT
);

-- The pre-calculation table: doses (D) and bread units (XE) for 10 to 100 g of a product.
CREATE TABLE Food1 (
    Name TEXT,
    WH1 REAL, FAT1 REAL, UG1 REAL,
    UG REAL,  -- kilocalories per 100 g
    IND REAL,
    D10 REAL, D20 REAL, D30 REAL, D40 REAL, D50 REAL,
    D60 REAL, D70 REAL, D80 REAL, D90 REAL, D100 REAL,
    XE10 REAL, XE20 REAL, XE30 REAL, XE40 REAL, XE50 REAL,
    XE60 REAL, XE70 REAL, XE80 REAL, XE90 REAL, XE100 REAL,
    id INTEGER PRIMARY KEY AUTOINCREMENT
);

INSERT INTO XE (XE) VALUES (12);
