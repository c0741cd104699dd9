import { CsvToJson } from './CsvToJson';

export default CsvToJson;
