import { ImageConverter } from './ImageConverter';

export default ImageConverter;
