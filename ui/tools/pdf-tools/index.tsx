import { PdfTools } from './PdfTools';

export default PdfTools;
