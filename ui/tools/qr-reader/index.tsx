import { QrReader } from './QrReader';

export default QrReader;
