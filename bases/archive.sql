-- The archive base, Arhiv.mdb. It starts empty. As in the working base, the name must not be indexed.

CREATE TABLE Food1 (
    Name TEXT COLLATE NOCASE,
    WH1 REAL, FAT1 REAL, UG1 REAL,  -- protein, fat, carbohydrate: grams per 100 g
    IND REAL,                       -- glycaemic index
    C INTEGER,                      -- category, 1 to 11
    id INTEGER PRIMARY KEY AUTOINCREMENT
);
