import { QrGenerator } from './QrGenerator';

export default QrGenerator;
