/*
 * Offers ready layouts for the lists that the program prints.
 */
#pragma once

#include "platform/report.h"

ReportLayout workingBaseList();
ReportLayout archiveBaseList();
ReportLayout doseList();
ReportLayout breadUnitList();
