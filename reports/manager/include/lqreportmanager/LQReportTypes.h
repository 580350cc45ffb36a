#pragma once
// Small enumerations of the report records, stored as signed 32-bit values.

// Kind of workbook a report setting writes; 0 is the only kind.
using LQReportDocType = int;
constexpr LQReportDocType LQREPORTDOC_EXCEL = 0;

// Which template and script paths of the user data are in force: 0 basic, 1 user.
using LQReportType = int;
constexpr LQReportType LQREPORTTYPE_BASIC = 0;
constexpr LQReportType LQREPORTTYPE_USER = 1;

// Role of a user report column: 0 the index column, 1 the check column.
using LQInfoColumnType = int;
constexpr LQInfoColumnType LQINFOCOLUMN_INDEX = 0;
constexpr LQInfoColumnType LQINFOCOLUMN_CHECK = 1;

// What a mapped cell of an Excel grid model shows.
using LQExcelGridItemDataType = int;
