-- The physiology base, Fizo.mdb.

-- The weight-analysis record.
CREATE TABLE kal1 (
    k1 REAL, k2 REAL, k3 TEXT, k4 REAL, k5 REAL,  -- weight, wrist girth, sex, height, age
    imt REAL, text TEXT,                          -- body-mass index and verdict
    kal1 REAL, kal2 REAL,                         -- minimum and daily need, kcal
    id INTEGER PRIMARY KEY AUTOINCREMENT
);

-- The daily calorie record: kilocalories, protein, fat and carbohydrate of each meal.
CREATE TABLE kal2 (
    kal REAL, B REAL, F REAL, U REAL,
    id INTEGER PRIMARY KEY AUTOINCREMENT
);

-- Physical loads.
CREATE TABLE fizo (
    Name TEXT,
    kal1 REAL,  -- kcal per minute
    kal2 REAL,
    time REAL,  -- minutes that burn the surplus
    id INTEGER PRIMARY KEY AUTOINCREMENT
);

-- Reference profiles: row n holds the action of one unit in the n-th half hour. A 0 ends a profile.
CREATE TABLE insulin1 (
    time REAL,
    novorapid REAL, aktrapid REAL, protafan REAL, lantus REAL, humalog REAL, humulinR REAL, humulinN REAL,
    id INTEGER PRIMARY KEY AUTOINCREMENT
);

-- The working profile: a row per half hour of two days, a column per injection.
CREATE TABLE insulin2 (
    time REAL,
    novorapid1 REAL, novorapid2 REAL, novorapid3 REAL, novorapid4 REAL, novorapid5 REAL,
    aktrapid1 REAL, aktrapid2 REAL, aktrapid3 REAL, aktrapid4 REAL, aktrapid5 REAL,
    protafan1 REAL, protafan2 REAL, protafan3 REAL,
    lantus1 REAL, lantus2 REAL,
    humalog1 REAL, humalog2 REAL, humalog3 REAL, humalog4 REAL, humalog5 REAL,
    humulinR1 REAL, humulinR2 REAL, humulinR3 REAL, humulinR4 REAL, humulinR5 REAL,
    humulinN1 REAL, humulinN2 REAL, humulinN3 REAL,
    summa REAL,
    id INTEGER PRIMARY KEY AUTOINCREMENT
);

-- The summary profile: one row, a field per half hour.
CREATE TABLE insulin3 (
    "0" REAL, "0,5" REAL, "1" REAL, "1,5" REAL, "2" REAL, "2,5" REAL, "3" REAL, "3,5" REAL,
    "4" REAL, "4,5" REAL, "5" REAL, "5,5" REAL, "6" REAL, "6,5" REAL, "7" REAL, "7,5" REAL,
    "8" REAL, "8,5" REAL, "9" REAL, "9,5" REAL, "10" REAL, "10,5" REAL, "11" REAL, "11,5" REAL,
    "12" REAL, "12,5" REAL, "13" REAL, "13,5" REAL, "14" REAL, "14,5" REAL, "15" REAL, "15,5" REAL,
    "16" REAL, "16,5" REAL, "17" REAL, "17,5" REAL, "18" REAL, "18,5" REAL, "19" REAL, "19,5" REAL,
    "20" REAL, "20,5" REAL, "21" REAL, "21,5" REAL, "22" REAL, "22,5" REAL, "23" REAL, "23,5" REAL,
    "24" REAL, "24,5" REAL, "25" REAL, "25,5" REAL, "26" REAL, "26,5" REAL, "27" REAL, "27,5" REAL,
    "28" REAL, "28,5" REAL, "29" REAL, "29,5" REAL, "30" REAL, "30,5" REAL, "31" REAL, "31,5" REAL,
    "32" REAL, "32,5" REAL, "33" REAL, "33,5" REAL, "34" REAL, "34,5" REAL, "35" REAL, "35,5" REAL,
    "36" REAL, "36,5" REAL, "37" REAL, "37,5" REAL, "38" REAL, "38,5" REAL, "39" REAL, "39,5" REAL,
    "40" REAL, "40,5" REAL, "41" REAL, "41,5" REAL, "42" REAL, "42,5" REAL, "43" REAL, "43,5" REAL,
    "44" REAL, "44,5" REAL, "45" REAL, "45,5" REAL, "46" REAL, "46,5" REAL, "47" REAL, "47,5" REAL,
    "48" REAL,
    id INTEGER PRIMARY KEY AUTOINCREMENT
);

INSERT INTO kal1 DEFAULT VALUES;

.import --csv --schema temp loads.csv loads
INSERT INTO fizo (Name, kal1) SELECT name, kcal_per_minute FROM loads ORDER BY rowid;

.import --csv --schema temp insulin.csv insulin
INSERT INTO insulin1 (time, novorapid, aktrapid, protafan, lantus, humalog, humulinR, humulinN)
SELECT time, novorapid, aktrapid, protafan, lantus, humalog, humulinR, humulinN FROM insulin ORDER BY rowid;

WITH RECURSIVE slots (time) AS (SELECT 0 UNION ALL SELECT time + 0.5 FROM slots WHERE time < 48)
INSERT INTO insulin2
SELECT time, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL
FROM slots;

INSERT INTO insulin3 VALUES (
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, NULL
);
